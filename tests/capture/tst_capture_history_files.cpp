// The history's folder and manifest as others may leave them: tampered or failing records,
// missing files, unreadable manifests, folders others can reach and planted links.
#include "CaptureHistoryFixture.h"
#include "capture/CaptureHistoryFiles.h"
#include "support/FullDisk.h"

// A typical test here lays out the folder by hand with writeAll(), opens a store on it and then
// compares the listed items, the files left on disk and lastError(). Tests that plant files before
// there is a store have to call mkpath() themselves.
class CaptureHistoryFilesTest : public CaptureHistoryFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { resetFixture(); }

    void rejectsTamperedFileNames_data() {
        // The names between percent signs are placeholders that the test function fills in,
        // because %OTHER% stands for a random name made there.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("target"); // relative to the history folder
        QTest::newRow("parent folder") << "../x.png"
                                       << "../x.png";
        // Four levels up from the history folder has to be the home folder, so that the name in
        // the record and the target mean the same file. If the fixture's folder moves to another
        // depth, this row must follow, or the test watches the wrong file.
        QTest::newRow("absolute path") << "%HOME%/victim.png"
                                       << "../../../../victim.png";
        // A well-formed capture name inside the folder is still refused when it belongs to another
        // id than the record's.
        QTest::newRow("another capture's name") << "%OTHER%"
                                                << "%OTHER%";
    }

    void rejectsTamperedFileNames() {
        QFETCH(QString, fileName);
        QFETCH(QString, target);
        QVERIFY(QDir().mkpath(folder_));
        // mkpath() leaves the mode to the umask. Setting 0700 here keeps folder permissions out of
        // what this test checks.
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        const QUuid tampered = QUuid::createUuid();
        const QString other = historyFileName(QUuid::createUuid());
        const QString lower = tampered.toString(QUuid::WithoutBraces) + QStringLiteral(".png");
        // Looping over pointers changes both strings in place, so the name in the record and the
        // file to protect stay in step.
        for (QString* text : {&fileName, &target}) {
            text->replace(QStringLiteral("%HOME%"), QDir::homePath());
            text->replace(QStringLiteral("%OTHER%"), other);
            text->replace(QStringLiteral("%LOWER%"), lower);
        }
        // cleanPath() resolves the ".." parts, so the first row's target becomes x.png beside the
        // history folder.
        const QString targetPath = QDir::cleanPath(folder_ + u'/' + target);
        QVERIFY(writeAll(targetPath, "keep me"));

        const QUuid good = QUuid::createUuid();
        // The content is no real image, yet the capture is expected in the list: loading a sound
        // record goes by the record and the file being there, not by decoding it.
        QVERIFY(writeAll(folder_ + u'/' + historyFileName(good), "png"));
        const QJsonArray manifest{
            manifestEntry(good.toString(QUuid::WithoutBraces).toUpper(), historyFileName(good)),
            manifestEntry(tampered.toString(QUuid::WithoutBraces).toUpper(), fileName)};
        QVERIFY(
            writeAll(folder_ + QStringLiteral("/manifest.json"), QJsonDocument(manifest).toJson()));

        auto store = makeStore();
        QCOMPARE(store->items().size(), 1);
        QCOMPARE(store->items().front().id, good);
        // The three ways a file gets deleted are tried in turn: removal by id here, trimming
        // below, and removal of the last listed capture at the end. None may reach the target.
        store->remove(tampered);
        // With room for one capture, the add below has to push out the good one, so trimming
        // really deletes something.
        defaults_->setValue(QStringLiteral("captureHistoryLimit"), 1);
        store->add(filledImage(5, 5)); // trims the good one away
        QCOMPARE(readAll(targetPath), QByteArray("keep me"));
        store->remove(store->items().front().id);
        // The history is empty by now, and the target must still be there.
        QVERIFY(QFileInfo::exists(targetPath));
    }

    // A record that fails a check is never forgotten silently: what can be kept is, the rest
    // goes beside the manifest and its file stays, named in the error.
    void recordsThatFailACheck_data() {
        // Each row replaces one field of an otherwise sound record. kept says whether the record
        // must still be listed, and size is only looked at when it is.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QSizeF>("size");
        // One rule with the pin library: a size no store writes is not guessed at.
        QTest::newRow("fractional width") << "width" << QJsonValue(1920.5) << false << QSizeF();
        QTest::newRow("fractional height") << "height" << QJsonValue(2.4) << false << QSizeF();
        QTest::newRow("lower-case file name")
            << "fileName" << QJsonValue("%LOWER%") << true << QSizeF(4, 3);
        // The record in other letter case than its file on disk still finds it.
        QTest::newRow("lower-case record of an upper-case file")
            << "fileName" << QJsonValue("%LOWER_RECORD%") << true << QSizeF(4, 3);
        QTest::newRow("zero width") << "width" << QJsonValue(0) << false << QSizeF();
        QTest::newRow("width beyond any screen")
            << "width" << QJsonValue(1e12) << false << QSizeF();
        QTest::newRow("date beyond any calendar")
            << "createdAt" << QJsonValue(1e300) << false << QSizeF();
        // The file already belongs to the good record. If both were listed, removing one would
        // take away the other's capture.
        QTest::newRow("another record's file")
            << "fileName" << QJsonValue("%GOOD%") << false << QSizeF();
    }

    void recordsThatFailACheck() {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, kept);
        QFETCH(QSizeF, size);
        QVERIFY(QDir().mkpath(folder_));
        const QUuid good = QUuid::createUuid();
        const QUuid odd = QUuid::createUuid();
        const QString lower = odd.toString(QUuid::WithoutBraces) + QStringLiteral(".png");
        // Has to be worked out before value is overwritten: both lower-case placeholders turn into
        // the same text, and afterwards the two rows could not be told apart.
        const bool upperOnDisk = value.toString() == QLatin1StringView("%LOWER_RECORD%");
        if (value.toString() == QLatin1StringView("%LOWER%") || upperOnDisk)
            value = lower;
        if (value.toString() == QLatin1StringView("%GOOD%"))
            value = historyFileName(good);
        QJsonObject record =
            manifestEntry(odd.toString(QUuid::WithoutBraces).toUpper(), historyFileName(odd));
        // insert() replaces a key that is already there, so the record keeps its other fields.
        record.insert(key, value);
        // The file on disk normally has the name the record gives. Only the %LOWER_RECORD% row
        // differs: its file is upper-case while its record is lower-case.
        const QString oddFile =
            folder_ + u'/' +
            (upperOnDisk ? historyFileName(odd) : record.value("fileName").toString());
        // In the %GOOD% row this is the good capture's own file. It must be written before the
        // next line, which then puts "good" back; the other way round the check of that file below
        // would fail.
        QVERIFY(writeAll(oddFile, "odd"));
        QVERIFY(writeAll(folder_ + u'/' + historyFileName(good), "good"));
        QVERIFY(writeAll(
            folder_ + QStringLiteral("/manifest.json"),
            QJsonDocument(QJsonArray{manifestEntry(good.toString(QUuid::WithoutBraces).toUpper(),
                                                   historyFileName(good)),
                                     record})
                .toJson()));

        auto store = makeStore();
        store->add(filledImage(5, 5)); // rewrites the manifest
        // Looked up by id and not by position, since the new capture has been added and the odd
        // one may be missing.
        const auto found = std::find_if(store->items().begin(), store->items().end(),
                                        [&](const auto& item) { return item.id == odd; });
        QCOMPARE(found != store->items().end(), kept);
        QCOMPARE(readAll(folder_ + u'/' + historyFileName(good)), QByteArray("good"));
        if (kept) {
            // found points into the store's list, so it is read before remove() changes that list.
            QCOMPARE(found->pixelSize, size);
            // The good capture, the odd one and the one just added.
            QCOMPARE(makeStore()->items().size(), 3);
            store->remove(odd);
            // Also holds when the record and the file differ in letter case, so removal must use
            // the name the file really has.
            QVERIFY(!QFileInfo::exists(oddFile));
            return;
        }
        // In the %GOOD% row there is no separate odd file to look at, and the good one was checked
        // above.
        if (oddFile != folder_ + u'/' + historyFileName(good))
            QCOMPARE(readAll(oddFile), QByteArray("odd"));
        QVERIFY(store->lastError().has_value());
        // A record with a wrong fileName doesn't name the odd capture's file, so only the other
        // rows can expect that name in the message.
        if (key != QLatin1StringView("fileName"))
            QVERIFY2(store->lastError()->contains(historyFileName(odd)),
                     qPrintable(*store->lastError()));
        const QJsonArray setAside =
            QJsonDocument::fromJson(readAll(folder_ + QStringLiteral("/manifest.set-aside.json")))
                .array();
        // The record is set aside unchanged, bad value included: a width of 1920.5 must still read
        // 1920.5 there.
        QCOMPARE(setAside, QJsonArray{record});
        // Clearing covers what was set aside too: both the extra manifest and the captures that
        // only it names.
        store->clear();
        QVERIFY(pngsIn(folder_).isEmpty());
        QVERIFY(!QFileInfo::exists(folder_ + QStringLiteral("/manifest.set-aside.json")));
    }

    void duplicateEntriesNameTheirFileOnce() {
        QVERIFY(QDir().mkpath(folder_));
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        const QUuid id = QUuid::createUuid();
        QVERIFY(writeAll(folder_ + u'/' + historyFileName(id), "png"));
        const QJsonObject entry =
            manifestEntry(id.toString(QUuid::WithoutBraces).toUpper(), historyFileName(id));
        // The same record twice must give one item. Two items with one file would leave the second
        // pointing at nothing once the first is removed.
        QVERIFY(writeAll(folder_ + QStringLiteral("/manifest.json"),
                         QJsonDocument(QJsonArray{entry, entry}).toJson()));

        auto store = makeStore();
        QCOMPARE(store->items().size(), 1);
        QCOMPARE(store->items().front().id, id);
    }

    void keepsFilesPrivate() {
        auto store = makeStore();
        store->add(filledImage(10, 10));
        // Read after an add, so that the folder, the manifest and a capture have all been written
        // by the store.
        QCOMPARE(modeOf(folder_), mode_t(0700));
        QCOMPARE(modeOf(store->manifestPath()), mode_t(0600));
        QCOMPARE(modeOf(store->items().front().url.toLocalFile()), mode_t(0600));
    }

    void refusesAFolderOthersCanReach() {
        const QString elsewhere = QDir::homePath() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        // Only the parent is made. folder_ itself must not exist yet, or the link below could not
        // take its place.
        QVERIFY(QDir().mkpath(QFileInfo(folder_).absolutePath()));
        QVERIFY(QFile::link(elsewhere, folder_));
        QStringList shown;
        // Built directly and not through makeStore(), to pass in a callback that collects what the
        // user would be shown.
        CaptureHistoryStore store(folder_, *settings_, &QDateTime::currentDateTimeUtc,
                                  [&](const QString& problem) { shown.append(problem); });
        QVERIFY(shown.isEmpty()); // nothing the user did yet
        store.add(filledImage(10, 10));
        store.add(filledImage(10, 10));
        QVERIFY(store.items().isEmpty());
        QVERIFY(store.lastError().has_value());
        // The link leads here, so an empty folder shows that neither add wrote through it.
        QVERIFY(QDir(elsewhere).isEmpty());
        QCOMPARE(shown.size(), 1); // once, not at every capture
        // The message may put words around the reason, so it only has to contain it.
        QVERIFY(shown.front().contains(*store.lastError()));
    }

    // The umask makes the data folders 0755: the history tightens its own and works.
    void aWideFolderOfOursIsTightened() {
        QVERIFY(QDir().mkpath(folder_));
        // The mode is set outright, so the test doesn't depend on the umask it happens to run
        // under.
        QVERIFY(::chmod(QFile::encodeName(folder_).constData(), 0755) == 0);
        auto store = makeStore();
        store->add(filledImage(10, 10));
        QCOMPARE(store->items().size(), 1);
        QCOMPARE(modeOf(folder_), mode_t(0700));
    }

    // A link planted in the manifest's place is replaced by nothing: no write goes through it.
    void neverWritesThroughALinkedManifest() {
        const QString outside = QDir::homePath() + QStringLiteral("/outside.json");
        // An empty array is a valid manifest, so the error expected below can't be blamed on the
        // content, only on the link.
        QVERIFY(writeAll(outside, "[]"));
        QVERIFY(QDir().mkpath(folder_));
        QVERIFY(QFile::link(outside, folder_ + QStringLiteral("/manifest.json")));
        auto store = makeStore();
        store->add(filledImage(10, 10));
        QCOMPARE(readAll(outside), QByteArray("[]"));
        QVERIFY(store->lastError().has_value());
    }

    void dropsEntriesWhoseFileIsGone() {
        auto store = makeStore();
        store->add(filledImage(10, 10));
        store->add(filledImage(20, 20));
        // Taken while both captures are still listed, to show later that loading alone rewrites
        // nothing.
        const QByteArray manifest = readAll(store->manifestPath());
        // front() is the 20 by 20 capture, so the 10 by 10 one is what the reloaded store still
        // lists.
        QVERIFY(QFile::remove(store->items().front().url.toLocalFile()));
        auto reloaded = makeStore();
        QCOMPARE(reloaded->items().size(), 1);
        QCOMPARE(readAll(reloaded->manifestPath()), manifest); // until the next change
    }

    void unreadableManifestIsEmptyHistoryAndKept_data() {
        QTest::addColumn<QByteArray>("manifest");
        // A missing or mistyped field makes the whole manifest unreadable. That differs from a
        // number out of range, which sets only its own record aside.
        QTest::newRow("entry without width")
            << QByteArray(R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF",)"
                          R"("fileName":"6F9619FF-8B86-D011-B42D-00C04FC964FF.png",)"
                          R"("createdAt":1,"height":2}])");
        QTest::newRow("not JSON") << QByteArray("{{{");
        QTest::newRow("width as text")
            << QByteArray(R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF",)"
                          R"("fileName":"6F9619FF-8B86-D011-B42D-00C04FC964FF.png",)"
                          R"("createdAt":1,"width":"2","height":2}])");
        // Padded with spaces, this is still valid JSON for an empty array, 5 MiB and two bytes
        // long, so only its size can get it refused.
        QTest::newRow("larger than any manifest")
            << QByteArray("[") + QByteArray(5 * 1024 * 1024, ' ') + QByteArray("]");
    }

    // The captures are listed again from their files, the manifest is kept under a dated name,
    // and the user is told.
    void unreadableManifestIsEmptyHistoryAndKept() {
        QFETCH(QByteArray, manifest);
        QVERIFY(QDir().mkpath(folder_));
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        // The same id as in the rows' manifests. The file name alone has to bring it back, since
        // two of the manifests don't contain it.
        const QUuid id = QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
        // A real 4 by 3 image this time: with no readable record, the size must come from the
        // picture itself.
        QVERIFY(filledImage(4, 3).save(folder_ + u'/' + historyFileName(id), "PNG"));
        // Neither named like a capture nor an image, so rebuilding the list must pass it over.
        QVERIFY(writeAll(folder_ + QStringLiteral("/notes.png"), "not an image"));
        QVERIFY(writeAll(folder_ + QStringLiteral("/manifest.json"), manifest));
        QStringList shown;
        const auto store = std::make_unique<CaptureHistoryStore>(
            folder_, *settings_, &QDateTime::currentDateTimeUtc,
            [&](const QString& problem) { shown.append(problem); });
        QCOMPARE(store->items().size(), 1);
        QCOMPARE(store->items().front().id, id);
        QCOMPARE(store->items().front().pixelSize, QSizeF(4, 3));
        // The end of the name depends on the time of the run, so the copy is found by pattern. It
        // must hold the old manifest byte for byte.
        const QStringList copies = QDir(folder_).entryList({"manifest.json.unreadable-*"});
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readAll(folder_ + u'/' + copies.first()), manifest);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(copies.first()), qPrintable(shown.first()));
        QCOMPARE(makeStore()->items().size(), 1); // the manifest lists it again
    }

    // A capture whose write was cut short before a record listed it goes at the next start
    // once nothing has touched it for a while; anything else in the folder stays.
    void unlistedCapturesGo_data() {
        // kind chooses the file's name and record, stale whether it is made to look an hour old,
        // and removed whether the next start must delete it.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<bool>("removed");
        QTest::newRow("capture, stale") << "capture" << true << true;
        QTest::newRow("thumbnail, stale") << "thumbnail" << true << true;
        QTest::newRow("lower-case capture, stale") << "lower" << true << true;
        QTest::newRow("capture, fresh") << "capture" << false << false;
        // Age alone doesn't condemn a file: as long as a set-aside record names it, the capture
        // and its thumbnail stay.
        QTest::newRow("named by a set-aside record") << "set aside" << true << false;
        QTest::newRow("thumbnail of a set-aside record's capture")
            << "set-aside thumbnail" << true << false;
        QTest::newRow("not a name of ours") << "foreign" << true << false;
    }

    void unlistedCapturesGo() {
        QFETCH(QString, kind);
        QFETCH(bool, stale);
        QFETCH(bool, removed);
        auto store = makeStore();
        // A listed capture that must come through each row untouched.
        store->add(filledImage(10, 10));
        const QUuid other = QUuid::createUuid();
        QString name = historyFileName(other);
        if (kind == "thumbnail")
            name = other.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".thumbnail");
        else if (kind == "lower")
            name = name.toLower();
        else if (kind == "foreign")
            name = QStringLiteral("holiday.png");
        // The file the set-aside record names; the one checked may be its thumbnail.
        const QString recorded = name;
        // Here there are two files. The capture is written first, then name moves on to its
        // thumbnail, so the ageing and the final check apply to the thumbnail.
        if (kind == "set-aside thumbnail") {
            QVERIFY(writeAll(folder_ + u'/' + recorded, "capture"));
            name = historyThumbnailFileName(recorded);
        }
        QVERIFY(writeAll(folder_ + u'/' + name, "capture"));
        // Matches both "set aside" and "set-aside thumbnail"; no other kind begins this way.
        if (kind.startsWith("set")) {
            QJsonObject record =
                manifestEntry(other.toString(QUuid::WithoutBraces).toUpper(), recorded);
            // A width of zero fails the check, so the record is set aside at the next load. With a
            // sound width the capture would be listed and the count below would be two.
            record.insert(QStringLiteral("width"), 0);
            // The record is appended to the manifest the store wrote, so the listed capture keeps
            // its own entry.
            QJsonArray records = QJsonDocument::fromJson(readAll(store->manifestPath())).array();
            records.append(record);
            QVERIFY(writeAll(store->manifestPath(), QJsonDocument(records).toJson()));
        }
        if (stale) {
            // setFileTime() works only on an open file. The fresh row skips this and keeps the
            // time of its writing, a moment ago.
            QFile file(folder_ + u'/' + name);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        const auto reloaded = makeStore();
        QCOMPARE(QFileInfo::exists(folder_ + u'/' + name), !removed);
        QCOMPARE(reloaded->items().size(), 1);
        QVERIFY(QFileInfo::exists(reloaded->items().front().url.toLocalFile()));
    }

    // A disk with no room: the manifest keeps what it listed, and the reason is kept.
    void aFullDiskKeepsTheManifest() {
        auto store = makeStore();
        store->add(filledImage(10, 10));
        store->add(filledImage(20, 20));
        const QByteArray before = readAll(store->manifestPath());
        QVERIFY(!before.isEmpty());
        {
            // The disk counts as full only inside these braces, so the checks and the reload below
            // run with room again.
            FullDisk full;
            QVERIFY(full.isValid());
            store->add(filledImage(30, 30));
        }
        // Byte for byte the same, so a failed write must not have emptied or cut the old manifest
        // before the new one was complete.
        QCOMPARE(readAll(store->manifestPath()), before);
        QVERIFY(store->lastError().has_value());
        // The text is Chinese for "file too large", so this check depends on the language the
        // system's messages have during the test.
        QVERIFY2(store->lastError()->contains(QStringLiteral("文件太大")),
                 qPrintable(*store->lastError()));
        // The third capture never reached the manifest, so a restart finds the first two.
        QCOMPARE(makeStore()->items().size(), 2);
    }
};

QTEST_MAIN(CaptureHistoryFilesTest)
#include "tst_capture_history_files.moc"
