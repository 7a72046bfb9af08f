/*
 * Turns lines of QML into items. Each distinct line gets one component, kept in a map under its
 * text, and all components share one engine; createLeaf() makes a new item from the component at
 * each call.
 */
#include "kit/display/Leaf.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <map>
#include <stdexcept>

#include "platform/keptForTheRun.h"

namespace mirea {
namespace {

class LeafFactory {
public:
    QQmlComponent& component(std::string_view qml) {
        if (const auto known = _components.find(qml); known != _components.end()) return known->second;
        // Built in place, and a map's nodes never move, so the returned reference survives later
        // additions.
        QQmlComponent& component = _components.try_emplace(std::string(qml), &_engine).first->second;
        component.setData("import QtQuick\n" + QByteArray(qml.data(), std::ssize(qml)), {});
        return component;
    }

private:
    QQmlEngine _engine;
    std::map<std::string, QQmlComponent, std::less<>> _components;
};

}  // namespace

QQmlComponent& leafComponent(std::string_view qml) {
    static LeafFactory& factory = keptForTheRun<LeafFactory>();
    return factory.component(qml);
}

QQuickItem& createLeaf(QQuickItem& parent, std::string_view qml) {
    QQmlComponent& component = leafComponent(qml);
    auto* leaf = qobject_cast<QQuickItem*>(component.create());
    if (!leaf) throw std::runtime_error(component.errorString().toStdString());
    // Ownership and display are separate relations in Qt Quick, so both parents are set.
    leaf->setParent(&parent);
    leaf->setParentItem(&parent);
    return *leaf;
}

}  // namespace mirea
