// The menu's list of recent captures: its entries, their pictures and titles, and what
// choosing, deleting and clearing them does.
#include "MenuBarFixture.h"
#include "support/EarlierEvents.h"

class RecentCapturesMenuTest : public MenuBarFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { resetFixture(); }
    void cleanup() { menuBar_.reset(); }

    void emptyHistory() {
        MenuBarController& bar = menuBar();
        Q_EMIT bar.recentMenu().aboutToShow();
        QCOMPARE(titles(bar.recentMenu()), QStringList{"暂无最近截图"});
        QVERIFY(!bar.recentMenu().actions().constFirst()->isEnabled());
    }

    // The list comes from the thumbnails kept beside each capture and never decodes a capture:
    // with the capture files gone every entry still shows its picture; with only the kept
    // thumbnails gone, the entries show the generic picture, not one decoded from the capture.
    void recentCapturesShowKeptThumbnails_data() {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("showsCaptures");
        QTest::newRow("capture files deleted") << "*.png" << true;
        QTest::newRow("kept thumbnails deleted") << "*.thumbnail" << false;
    }

    void recentCapturesShowKeptThumbnails() {
        QFETCH(QString, removed);
        QFETCH(bool, showsCaptures);
        const auto items = addCaptures({Qt::red, Qt::blue});
        QCOMPARE(items.size(), 2);
        const QDir folder(historyFolder());
        const QStringList files = folder.entryList({removed}, QDir::Files);
        QCOMPARE(files.size(), 2);
        for (const QString& file : files)
            QVERIFY(QFile::remove(folder.filePath(file)));
        MenuBarController& bar = menuBar();
        Q_EMIT bar.recentMenu().aboutToShow();
        QCOMPARE(
            titles(bar.recentMenu()),
            (QStringList{recentCaptureTitle(items[0].createdAt, {64, 48}),
                         recentCaptureTitle(items[1].createdAt, {64, 48}), "-", "清空最近截图"}));
        QVERIFY(titles(bar.recentMenu()).constFirst().endsWith("  64×48"));
        // Newest first: blue, then red, each in the middle of its thumbnail.
        const QList<QColor> colours{Qt::blue, Qt::red};
        for (int i = 0; i < 2; ++i) {
            const QImage icon = bar.recentMenu().actions()[i]->icon().pixmap(16).toImage();
            QVERIFY(!icon.isNull());
            QCOMPARE(icon.pixelColor(8, 8) == colours[i], showsCaptures);
        }
        QCOMPARE(titles(*bar.recentMenu().actions().constFirst()->menu()),
                 (QStringList{"重新复制", "在编辑器中打开", "Pin 到屏幕", "-", "删除"}));
    }

    void recentCaptureCommands() {
        const auto items = addCaptures({Qt::green});
        const QUuid id = items.constFirst().id;
        RecentCapturesMenu& recent = menuBar().recentCaptures();
        recent.reCopy(id);
        QTRY_COMPARE(copied_.size(), 1);
        QCOMPARE(copied_.constFirst().pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(toasts_, QStringList{"已复制到剪贴板"});
        recent.openInEditor(id);
        QTRY_COMPARE(opened_.size(), 1);
        QCOMPARE(opened_.constFirst().size(), QSize(64, 48));
        recent.pin(id);
        QTRY_COMPARE(pinned_.size(), 1);

        copySucceeds_ = false;
        recent.reCopy(id);
        QTRY_COMPARE(copied_.size(), 2);
        // The toast follows a copy in the same call.
        QCOMPARE(toasts_.size(), 1);
    }

    // A capture whose file went, or that the history no longer lists: nothing happens.
    void recentCaptureCommandsWithoutTheFile_data() {
        QTest::addColumn<bool>("listed");
        QTest::newRow("file deleted behind the program's back") << true;
        QTest::newRow("no longer listed") << false;
    }

    void recentCaptureCommandsWithoutTheFile() {
        QFETCH(bool, listed);
        const auto items = addCaptures({Qt::green});
        const QUuid id = items.constFirst().id;
        if (listed)
            QVERIFY(QFile::remove(items.constFirst().url.toLocalFile()));
        else
            history_->remove(id);
        RecentCapturesMenu& recent = menuBar().recentCaptures();
        recent.reCopy(id);
        recent.openInEditor(id);
        recent.pin(id);
        QVERIFY(backgroundWorkHasSettled());
        QVERIFY(copied_.isEmpty());
        QVERIFY(opened_.isEmpty());
        QVERIFY(pinned_.isEmpty());
        QVERIFY(toasts_.isEmpty());
    }

    void deletingAndClearing() {
        addCaptures({Qt::red, Qt::blue, Qt::green});
        MenuBarController& bar = menuBar();
        Q_EMIT bar.recentMenu().aboutToShow();
        // "删除" of the newest capture, through its submenu.
        itemTitled(*bar.recentMenu().actions().constFirst()->menu(), "删除")->trigger();
        QCOMPARE(history_->items().size(), 2);
        Q_EMIT bar.recentMenu().aboutToShow();
        QCOMPARE(titles(bar.recentMenu()).size(), 4);
        // Each opening makes the captures' submenus anew, in place of the old ones.
        Q_EMIT bar.recentMenu().aboutToShow();
        QCOMPARE(bar.recentMenu().findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 2);
        itemTitled(bar.recentMenu(), "清空最近截图")->trigger();
        QVERIFY(history_->items().isEmpty());
        Q_EMIT bar.recentMenu().aboutToShow();
        QCOMPARE(titles(bar.recentMenu()), QStringList{"暂无最近截图"});
    }

    void recentCaptureTitles_data() {
        QTest::addColumn<QDateTime>("createdAt");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("title");

        const QDateTime local(QDate(2026, 3, 4), QTime(14, 3, 27));
        QTest::newRow("local time") << local << QSizeF(1280, 720) << "14:03:27  1280×720";
        QTest::newRow("stored in UTC, shown local")
            << local.toUTC() << QSizeF(3840, 2160) << "14:03:27  3840×2160";
        QTest::newRow("morning, zero-padded")
            << QDateTime(QDate(2026, 3, 4), QTime(7, 5, 9)) << QSizeF(1, 1) << "07:05:09  1×1";
    }

    void recentCaptureTitles() {
        QFETCH(QDateTime, createdAt);
        QFETCH(QSizeF, size);
        QFETCH(QString, title);
        QCOMPARE(recentCaptureTitle(createdAt, size), title);
    }
};

QTEST_MAIN(RecentCapturesMenuTest)
#include "tst_recent_captures_menu.moc"
