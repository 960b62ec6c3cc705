// Opening an image file on a worker for whoever asked, which may be gone by the time the file is
// read: a recent capture clicked in a menu that closes, a window that is shut.
#include "shell/ImageLoading.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>

class ImageLoadingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resultGoesOnlyToALiveAsker_data() {
        QTest::addColumn<bool>("askerGone");
        QTest::newRow("asker still there") << false;
        QTest::newRow("asker gone before the file was read") << true;
    }

    void resultGoesOnlyToALiveAsker() {
        QFETCH(bool, askerGone);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A pipe holds the worker at the file until the test writes the picture into it.
        const QString path = folder.filePath(QStringLiteral("slow.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        auto asker = std::make_unique<QObject>();
        QList<QSize> delivered;
        loadImageFile(path, asker.get(), [&delivered](const std::variant<QImage, QString>& result) {
            const auto* image = std::get_if<QImage>(&result);
            delivered.append(image ? image->size() : QSize());
        });
        if (askerGone)
            asker.reset();

        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        {
            QFile pipe(path);
            QVERIFY(pipe.open(QIODevice::WriteOnly));
            QVERIFY(picture.save(&pipe, "PNG"));
        }
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(delivered, askerGone ? QList<QSize>() : QList<QSize>{picture.size()});
    }
};

QTEST_GUILESS_MAIN(ImageLoadingTest)
#include "tst_image_loading.moc"
