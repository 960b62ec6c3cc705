// A drop target in another process for the X11 drag tests. It takes what is dropped on it the
// way file managers and chat programs do: it asks the source for the data while handling the
// drop. It prints "ready <window id>" once on screen, "enter" when a drag enters it, and
// "drop <bytes of image/png> <file URL or ->" for each drop; the PNG bytes go to <png file>.
//
//   test_drop_target <x> <y> <width> <height> <png file>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

class DropTarget : public QWidget {
public:
    explicit DropTarget(QString pngPath)
        : pngPath_(std::move(pngPath)) {
        setAcceptDrops(true);
        setWindowFlag(Qt::FramelessWindowHint);
    }

protected:
    void showEvent(QShowEvent*) override {
        QTimer::singleShot(50, this, [this] { say(QStringLiteral("ready %1").arg(winId())); });
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        event->acceptProposedAction();
        say(QStringLiteral("enter"));
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override {
        const QByteArray png = event->mimeData()->data(QStringLiteral("image/png"));
        const QList<QUrl> urls = event->mimeData()->urls();
        QFile file(pngPath_);
        if (file.open(QIODevice::WriteOnly))
            file.write(png);
        event->acceptProposedAction();
        say(QStringLiteral("drop %1 %2")
                .arg(png.size())
                .arg(urls.isEmpty() ? QStringLiteral("-") : urls.front().toString()));
    }

private:
    static void say(const QString& line) { QTextStream(stdout) << line << Qt::endl; }

    QString pngPath_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 6)
        return 2;
    DropTarget target(args[5]);
    target.setGeometry(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
    target.show();
    return app.exec();
}
