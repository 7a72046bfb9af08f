#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.show();
    return QGuiApplication::exec();
}
