#pragma once

#include <QQuickItem>

class QQmlComponent;

#include <string_view>

namespace mirea {

/// Makes one of Qt Quick's own items, which have no public C++ class, from a line of QML that is compiled once.
/// `parent` shows and owns it. Throws when a module that `qml` imports is not installed.
QQuickItem& createLeaf(QQuickItem& parent, std::string_view qml);

/// The compiled line of QML itself, for an item of Qt Quick's that makes its own parts from a component.
QQmlComponent& leafComponent(std::string_view qml);

}  // namespace mirea
