// The least that a Qt Quick program with Japanese text can be: a window of the app's size with one label.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 640; height: 1136; visible: true
            Text { text: "ミレア賃貸検索"; font.pixelSize: 40 }
        })");
    return QGuiApplication::exec();
}
