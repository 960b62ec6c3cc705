#include "annotation/EditorDocument.h"
#include "editor/CanvasDragExport.h"
#include "editor/FlattenedImage.h"
#include "output/DeferredImageMimeData.h"
#include "output/DragTempFiles.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {

// A picture with an asymmetric mark on it, so a drag of the bare picture would not pass.
std::unique_ptr<EditorDocument> markedDocument() {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(qRgb(30, 90, 200));
    auto document = std::make_unique<EditorDocument>(image);
    Annotation box(Annotation::Kind::rectangle, {10, 10}, {60, 50});
    box.setColor(Qt::red);
    box.setLineWidth(6);
    document->setAnnotations({box});
    return document;
}

QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class CanvasDragExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dragCarriesTheFlattenedPictureAsPngAndAsAPrivateFile() {
        const std::unique_ptr<EditorDocument> marked = markedDocument();
        const EditorDocument& document = *marked;
        std::optional<CanvasExportDrag> drag =
            makeCanvasExportDrag(document, QStringLiteral("Shot 1.png"));
        QVERIFY(drag && drag->data);
        const std::optional<QImage> flattened = renderFlattenedImage(document);
        QVERIFY(flattened);
        QCOMPARE(comparable(drag->image), comparable(*flattened));

        const QByteArray png = drag->data->data(QStringLiteral("image/png"));
        QVERIFY(png.startsWith("\x89PNG"));
        QCOMPARE(comparable(QImage::fromData(png, "PNG")), comparable(*flattened));

        QCOMPARE(drag->data->urls().size(), 1);
        const QString path = drag->data->urls().front().toLocalFile();
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Shot 1.png"));
        QVERIFY(path.startsWith(dragTempFolder() + QLatin1Char('/')));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), png);
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(path).absolutePath()), mode_t(0700));
    }

    // A name that would leave the folder writes no file, but the bytes still travel.
    void unsafeNameLeavesOnlyTheBytes() {
        std::optional<CanvasExportDrag> drag =
            makeCanvasExportDrag(*markedDocument(), QStringLiteral("../escape.png"));
        QVERIFY(drag && drag->data);
        QVERIFY(drag->data->urls().isEmpty());
        QVERIFY(!drag->data->data(QStringLiteral("image/png")).isEmpty());
    }

    // Qt deletes a drag's data when the drop is over, which may come before the worker has made
    // the picture; the picture arriving later then finds nobody to fill.
    void dataGoneBeforeThePictureIsMade() {
        QPromise<std::optional<DeferredImage>> made;
        made.start();
        auto data = std::make_unique<DeferredImageMimeData>(made.future());
        QCOMPARE(data->formats(),
                 (QStringList{QStringLiteral("image/png"), QStringLiteral("text/uri-list")}));
        data.reset();
        made.addResult(std::optional(DeferredImage{QByteArray("\x89PNG"), std::nullopt}));
        made.finish();
        QCoreApplication::sendPostedEvents();

        // A picture that never comes leaves data the target can still ask, which is empty.
        QPromise<std::optional<DeferredImage>> dropped;
        dropped.start();
        DeferredImageMimeData empty(dropped.future());
        dropped.future().cancel();
        dropped.finish();
        QVERIFY(empty.data(QStringLiteral("image/png")).isEmpty());
    }

    void emptyPictureGivesNoDrag() {
        const EditorDocument empty{QImage()};
        QVERIFY(!makeCanvasExportDrag(empty, QStringLiteral("x.png")));
    }
};

QTEST_GUILESS_MAIN(CanvasDragExportTest)
#include "tst_canvas_drag_export.moc"
