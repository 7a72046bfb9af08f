#include "kit/display/Leaf.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <map>
#include <stdexcept>

namespace mirea {
namespace {

class LeafFactory {
public:
    QQmlComponent& component(std::string_view qml) {
        if (const auto known = _components.find(qml); known != _components.end()) return known->second;
        QQmlComponent& component = _components.try_emplace(std::string(qml), &_engine).first->second;
        component.setData("import QtQuick\n" + QByteArray(qml.data(), std::ssize(qml)), {});
        return component;
    }

private:
    QQmlEngine _engine;
    std::map<std::string, QQmlComponent, std::less<>> _components;
};

LeafFactory& factory() {
    static std::unique_ptr<LeafFactory> instance;
    if (!instance) {
        instance = std::make_unique<LeafFactory>();
        // The engine has to go while the application object is still whole.
        qAddPostRoutine([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace

QQuickItem& createLeaf(QQuickItem& parent, std::string_view qml) {
    QQmlComponent& component = factory().component(qml);
    auto* leaf = qobject_cast<QQuickItem*>(component.create());
    if (!leaf) throw std::runtime_error(component.errorString().toStdString());
    leaf->setParent(&parent);
    leaf->setParentItem(&parent);
    return *leaf;
}

}  // namespace mirea
