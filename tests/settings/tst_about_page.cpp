/*
 * Checks the about page through its widgets, with the info dictionaries and the link opener passed
 * in by the test. The opener gets the clicked address and reports back through its done callback,
 * and that answer decides whether the view shows an alert. One test only collects addresses, while
 * the failure test sends the click through openInBrowser with PATH pointing at a folder that holds
 * a scripted xdg-open or nothing. The check that rejects bad addresses is tried on
 * SettingsForm::openLink directly, without a view.
 */
#include "settings/AboutSettingsView.h"

#include "platform/LinkOpener.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class AboutPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nameAndVersionFallBack_data() {
        QTest::addColumn<QVariantMap>("main");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        const QString display = QStringLiteral("CFBundleDisplayName");
        const QString bundle = QStringLiteral("CFBundleName");
        const QString version = QStringLiteral("CFBundleShortVersionString");
        QTest::newRow("display name")
            << QVariantMap{{display, "截图"}, {bundle, "Bundle"}, {version, "2.3.1"}} << "截图"
            << "版本 2.3.1";
        // An empty display name counts as missing, so the bundle name is next in line. With no
        // version given, the label shows 1.0.0.
        QTest::newRow("empty display name")
            << QVariantMap{{display, ""}, {bundle, "Bundle"}} << "Bundle"
            << "版本 1.0.0";
        QTest::newRow("neither") << QVariantMap{} << "Vistrel"
                                 << "版本 1.0.0";
        // A version stored as the number 2 is not converted to text: the label falls back to 1.0.0
        // instead of showing 2.
        QTest::newRow("version not a string") << QVariantMap{{version, 2}} << "Vistrel"
                                              << "版本 1.0.0";
    }

    void nameAndVersionFallBack() {
        QFETCH(QVariantMap, main);
        QFETCH(QString, name);
        QFETCH(QString, version);
        AboutSettingsView view({}, nullptr, InfoDictionaries{{}, main});
        QCOMPARE(view.nameLabel()->text(), name);
        QCOMPARE(view.versionLabel()->text(), version);
    }

    void linksOpenTheirAddresses() {
        QList<QUrl> opened;
        AboutSettingsView view([&opened](const QUrl& url, const auto& done) {
            // Addresses are collected in click order, which is the order of linkButtons, so the
            // indexes below depend on the order of the links.
            opened.append(url);
            done(true);
        });
        view.show();
        for (QPushButton* link : view.linkButtons())
            QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened.size(), AboutSettingsView::links().size());
        QCOMPARE(opened.at(0).path(), QStringLiteral("/"));
        QCOMPARE(opened.at(1).scheme(), QStringLiteral("mailto"));
        QCOMPARE(opened.at(2).path(), QStringLiteral("/thirdparty.html"));
        QCOMPARE(opened.at(3).path(), QStringLiteral("/privacy/vistrel.html"));
        // Index 1 is left out because a mailto address has neither the https scheme nor a host.
        for (const QUrl& url : {opened.at(0), opened.at(2), opened.at(3)}) {
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            // The host the label names.
            QVERIFY(view.linkButtons().at(0)->text().endsWith(url.host()));
        }
        // In a mailto URL the path is the mail address itself, so this compares the label with the
        // address.
        QVERIFY(view.linkButtons().at(1)->text().endsWith(opened.at(1).path()));
    }

    // The desktop's handler is missing, or runs and fails (xdg-open with no browser set exits
    // non-zero): the click says so instead of doing nothing.
    void aLinkNothingCanOpenSaysSo_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("alerts");
        QTest::newRow("opens") << "exit 0" << false;
        QTest::newRow("no browser") << "exit 3" << true;
        // The shell replaces $$ with its own process id, so the script dies from a signal instead
        // of returning an exit code.
        QTest::newRow("killed") << "kill -9 $$" << true;
        // An empty handler means that no script is written, so the search through PATH finds no
        // xdg-open at all.
        QTest::newRow("no handler") << "" << true;
    }

    void aLinkNothingCanOpenSaysSo() {
        QFETCH(QString, handler);
        QFETCH(bool, alerts);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        if (!handler.isEmpty()) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n" + handler.toUtf8() + '\n');
            script.close();
            // A newly written file is not executable, and without the execute bit the rows with a
            // script would behave like the one without a handler.
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        // PATH is replaced, not extended, so an xdg-open installed on the machine cannot be picked
        // up. The script still runs because it names /bin/sh by its full path.
        qputenv("PATH", bin.path().toLocal8Bit());
        // A failing QVERIFY or QCOMPARE returns from the test early, and the guard restores PATH
        // on that way out too.
        const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });

        bool answered = false;
        AboutSettingsView view([&answered](const QUrl& url, const auto& done) {
            // answered is set after done has returned, so once the wait below ends the view has
            // already handled the result and the alert can be looked up.
            openInBrowser(url, [&answered, done](bool opened) {
                done(opened);
                answered = true;
            });
        });
        view.show();
        QTest::mouseClick(view.linkButtons().at(0), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
        QMessageBox* alert = view.findChild<QMessageBox*>();
        QCOMPARE(alert != nullptr, alerts);
        if (!alerts)
            return;
        QTRY_VERIFY(alert->isVisible());
        QCOMPARE(alert->text(), QStringLiteral("无法打开链接"));
        QVERIFY(alert->informativeText().contains(view.linkButtons().at(0)->toolTip()));
    }

    void anAddressThatIsNoUrlOpensNothing_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web page") << "https://example.org/a.html" << true;
        QTest::newRow("mail") << "mailto:someone@example.org" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("relative") << "thirdparty.html" << false;
        QTest::newRow("space in host") << "https://exa mple.org/" << false;
    }

    void anAddressThatIsNoUrlOpensNothing() {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        int calls = 0;
        // The opener never calls done, so the result depends on the address alone: true means it
        // was handed on, exactly once.
        const bool result = SettingsForm::openLink(
            address, [&calls](const QUrl&, const auto&) { ++calls; }, [](bool) {});
        QCOMPARE(result, opens);
        QCOMPARE(calls, opens ? 1 : 0);
    }

    void theNotesNameTheEncodersLicences() {
        AboutSettingsView view({});
        QCOMPARE(view.notes().size(), AboutSettingsView::noteTexts().size());
        const QString all = AboutSettingsView::noteTexts().join(u'\n');
        // The fact is also the failure message, so a failing run names the text that is absent
        // from the notes.
        for (const char* fact : {"libwebp", "BSD-3-Clause", "LAME", "libmp3lame", "LGPL-2.0",
                                 "lame.sourceforge.io", "FFmpeg", "Tesseract", "OpenCV", "Qt"})
            QVERIFY2(all.contains(QLatin1StringView(fact)), fact);
    }
};

QTEST_MAIN(AboutPageTest)
#include "tst_about_page.moc"
