/*
 * Settings page for choosing a translation engine and entering the credentials of the online ones.
 * The constructor builds a group of fields per online engine, then asks the keychain for each
 * account; fields and save buttons stay disabled until the answers arrive. The stored engine
 * decides which group is visible. Saving checks a whole group, writes its accounts separately and
 * reports once after the last answer. Sections and credentials live in two parallel lists joined
 * by account, and the keychain callbacks find their entries there again by engine or account.
 */
#include "settings/TranslationSettingsView.h"

#include "app/AppSettings.h"
#include "app/UserDefaults.h"
#include "settings/PreferenceControls.h"
#include "settings/SettingsForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace SettingsForm;
using Account = TranslationKeychain::Account;

namespace {

// The services' own pages for getting and managing keys.
const QString deepLSignUp = QStringLiteral("https://www.deepl.com/pro-api");
const QString baiduPlatform = QStringLiteral("https://fanyi-api.baidu.com/");
const QString azurePricing =
    QStringLiteral("https://azure.microsoft.com/pricing/details/cognitive-services/translator/");
const QString azurePortal = QStringLiteral("https://portal.azure.com/");

// An empty engine counts as offline, so the hint and the keychain note treat it like the system
// engine.
bool isOnline(std::optional<TranslationEngine> engine) {
    return engine && *engine != TranslationEngine::system;
}

} // namespace

// The order of construction matters: each group gets its fields before the next group is made, the
// closing loop creates the buttons and messages, and the refreshes and the keychain reads come
// last because they use them.
TranslationSettingsView::TranslationSettingsView(SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , services_(services) {
    QVBoxLayout* page = makeScrollingPage(*this);
    buildEngineSection(*page);

    QGroupBox* deepL =
        buildCredentialSection(*page, TranslationEngine::deepl, QStringLiteral("DeepL API"));
    // The cast relies on buildCredentialSection giving every group a QVBoxLayout; another layout
    // type there would break each of these casts.
    auto* deepLRows = static_cast<QVBoxLayout*>(deepL->layout());
    addField(*deepLRows, Account::deeplAPIKey, QStringLiteral("API Key"), true);
    deepLRows->addWidget(caption(tr("在 DeepL API Free 注册后可获得以 :fx 结尾的 Key，"
                                    "是否免费及具体额度以 DeepL 官网说明为准。"),
                                 deepL));
    deepLRows->addWidget(
        linkButton(tr("申请 DeepL API Free"), deepLSignUp, services_.openUrl, deepL), 0,
        Qt::AlignLeft);

    QGroupBox* baidu = buildCredentialSection(*page, TranslationEngine::baidu, tr("百度翻译"));
    auto* baiduRows = static_cast<QVBoxLayout*>(baidu->layout());
    addField(*baiduRows, Account::baiduAppID, QStringLiteral("AppID"), false);
    addField(*baiduRows, Account::baiduKey, tr("密钥"), true);
    baiduRows->addWidget(caption(tr("在百度翻译开放平台申请“通用文本翻译”，"
                                    "是否免费及具体额度以平台说明为准。"),
                                 baidu));
    baiduRows->addWidget(
        linkButton(tr("打开百度翻译开放平台"), baiduPlatform, services_.openUrl, baidu), 0,
        Qt::AlignLeft);

    QGroupBox* azure =
        buildCredentialSection(*page, TranslationEngine::bing, tr("Bing / Azure 翻译"));
    auto* azureRows = static_cast<QVBoxLayout*>(azure->layout());
    addField(*azureRows, Account::bingAPIKey, tr("订阅 Key"), true);
    addField(*azureRows, Account::bingRegion, tr("区域（如 eastasia，可留空）"), false);
    azureRows->addWidget(caption(tr("Azure AI Translator 是否提供免费额度以 Azure 官网为准。"
                                    "Key 与区域可在 Azure 门户的 Translator 资源中找到。"),
                                 azure));
    azureRows->addWidget(linkButton(tr("Azure 翻译定价"), azurePricing, services_.openUrl, azure),
                         0, Qt::AlignLeft);
    azureRows->addWidget(linkButton(tr("打开 Azure 门户"), azurePortal, services_.openUrl, azure),
                         0, Qt::AlignLeft);

    // The button and the message close every credentials section.
    for (Section& section : sections_) {
        auto* rows = static_cast<QVBoxLayout*>(section.group->layout());
        section.save = new QPushButton(tr("保存 Key"), section.group);
        // In a dialog an auto-default button can be triggered by Enter in a text field; switching
        // that off keeps saving an explicit click.
        section.save->setAutoDefault(false);
        rows->addWidget(section.save, 0, Qt::AlignLeft);
        section.message = caption(QString(), section.group);
        section.message->hide();
        rows->addWidget(section.message);
        // The handler captures the engine by value and looks the section up on each click, so it
        // does not depend on a reference into the list.
        const TranslationEngine engine = section.engine;
        connect(section.save, &QPushButton::clicked, this, [this, engine] { save(engine); });
    }

    // The note has a widget of its own, so refreshSections can hide it as a unit.
    auto* note = new QWidget(page->parentWidget());
    auto* noteRows = new QVBoxLayout(note);
    noteRows->setContentsMargins(0, 0, 0, 0);
    noteRows->addWidget(caption(tr("Key 保存在系统钥匙串，不会写入偏好设置文件。"), note));
    page->addWidget(note);
    keychainNote_ = note;
    page->addStretch();

    refreshSections();
    refreshSaveButtons();
    // Must stay after the loop above: without a keychain the answers come at once, inside this
    // call, and they write to the message labels and save buttons.
    readCredentials();
}

void TranslationSettingsView::buildEngineSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("翻译引擎"), parent);
    engine_ = makeChoicePicker(services_.settings.defaults(),
                               QLatin1StringView(SettingKeys::translationEngine.name),
                               toRaw(SettingKeys::translationEngine.fallback),
                               {{QStringLiteral("system"), tr("系统自带（离线）")},
                                {QStringLiteral("bing"), tr("Bing 翻译")},
                                {QStringLiteral("deepl"), QStringLiteral("DeepL")},
                                {QStringLiteral("baidu"), tr("百度翻译")}},
                               parent);
    // The picker reads and writes the preference itself; this page learns of a new choice through
    // the signal below and reads the stored value back.
    addLabelledRow(*section, tr("默认引擎"), engine_);
    hint_ = caption(QString(), parent);
    section->addWidget(hint_);
    // Connected after the picker's own handler, so the stored value is the new one here.
    connect(engine_, &QComboBox::activated, this, [this] {
        for (Section& each : sections_)
            each.message->clear();
        for (Section& each : sections_)
            each.message->hide();
        refreshSections();
    });
}

// Starts a section with its button and message still null; the constructor fills them in once all
// fields exist. The new entry becomes the last in the list, which is where addField attaches its
// accounts.
QGroupBox* TranslationSettingsView::buildCredentialSection(QVBoxLayout& page,
                                                           TranslationEngine engine,
                                                           const QString& title) {
    auto* group = new QGroupBox(title, page.parentWidget());
    auto* rows = new QVBoxLayout(group);
    rows->setSpacing(6);
    page.addWidget(group);
    sections_.append(Section{engine, group, {}, nullptr, nullptr, false});
    return group;
}

// Registers the field twice: as a credential holding its read state, and as an account of the most
// recently built section. Calling it after the next section has been started would file the
// account under the wrong engine.
QLineEdit* TranslationSettingsView::addField(QVBoxLayout& section, Account account,
                                             const QString& title, bool secret) {
    auto* field = new QLineEdit(section.parentWidget());
    field->setPlaceholderText(title);
    if (secret)
        field->setEchoMode(QLineEdit::Password);
    // Enabled once the keychain has told what it holds.
    field->setEnabled(false);
    addLabelledRow(section, title, field);
    field->setMinimumWidth(260);
    credentials_.append(Credential{account, field, false, false});
    sections_.last().accounts.append(account);
    return field;
}

// Starts one independent read per account, and the answers may arrive in any order. A missing
// keychain is handled as a failed read of each account, so the fields are still enabled.
void TranslationSettingsView::readCredentials() {
    for (const Credential& each : credentials_) {
        const Account account = each.account;
        if (!services_.keychain) {
            credentialRead(account, std::nullopt);
            continue;
        }
        // The page may be closed before the answer arrives; the guarded pointer is then null and
        // the answer is dropped.
        services_.keychain->read(
            account, [self = QPointer(this), account](const std::optional<QString>& value) {
                if (self)
                    self->credentialRead(account, value);
            });
    }
}

// An answer of either kind marks the account as read and enables its field. A present but empty
// value is a successful read; an absent one is a failure, which save later uses to protect a blank
// field.
void TranslationSettingsView::credentialRead(Account account, const std::optional<QString>& value) {
    Credential& entry = credential(account);
    entry.read = true;
    entry.readFailed = !value.has_value();
    entry.field->setEnabled(true);
    if (value) {
        entry.field->setText(*value);
    } else {
        entry.field->setPlaceholderText(tr("无法读取钥匙串"));
        showMessage(tr("无法读取钥匙串，已保存的 Key 未能显示；留空的项保存时不会被改动。"), true);
    }
    refreshSaveButtons();
}

// Does nothing for an engine without a section, while a save of the same section is running, or
// before all its accounts have been read.
void TranslationSettingsView::save(TranslationEngine engine) {
    auto found = std::find_if(sections_.begin(), sections_.end(),
                              [engine](const Section& s) { return s.engine == engine; });
    if (found == sections_.end() || found->saving)
        return;
    Section& section = *found;
    // The whole group is checked before anything is written, so one bad field in a two-field
    // section leaves both stored values untouched.
    for (const Account account : section.accounts) {
        if (!credential(account).read)
            return;
        if (!isValidCredential(credential(account).field->text().trimmed())) {
            showMessage(tr("Key 只能包含英文字母、数字和符号，未保存。"), true);
            return;
        }
    }
    if (!services_.keychain) {
        showMessage(tr("无法保存到钥匙串：钥匙串服务不可用。"), true);
        return;
    }

    struct Progress {
        int pending = 0;
        int failures = 0;
        int skipped = 0;
    };
    // Shared by all the write callbacks, because they outlive this function and may also outlive
    // the page.
    auto progress = std::make_shared<Progress>();
    QList<Account> writes;
    for (const Account account : section.accounts) {
        const Credential& entry = credential(account);
        // An empty field over an unreadable keychain would delete a key the user never saw.
        if (entry.readFailed && entry.field->text().trimmed().isEmpty())
            ++progress->skipped;
        else
            writes.append(account);
    }
    // Reached when every field of the section is blank after a failed read; there is nothing to
    // write, so no callback would ever end the saving state.
    if (writes.isEmpty()) {
        showMessage(tr("未能读取钥匙串，已保存的 Key 保持不变。"), true);
        return;
    }
    section.saving = true;
    refreshSaveButtons();
    // Set to the full count before the first write, so a callback that answers immediately cannot
    // bring it to zero while other writes are still to be started.
    progress->pending = static_cast<int>(writes.size());
    for (const Account account : writes) {
        services_.keychain->write(credential(account).field->text(), account,
                                  [self = QPointer(this), engine, account, progress](bool ok) {
                                      if (!ok)
                                          ++progress->failures;
                                      // After a successful write the stored content is known, so
                                      // blanking this field later is taken as a real change and
                                      // written.
                                      if (self && ok)
                                          self->credential(account).readFailed = false;
                                      // The last answer reports. With two writes the count goes 2,
                                      // 1, 0: the first callback returns here, the second goes on
                                      // to finishSave, and a failure in either one has been
                                      // counted by then.
                                      if (--progress->pending > 0 || !self)
                                          return;
                                      for (Section& each : self->sections_) {
                                          if (each.engine == engine)
                                              self->finishSave(each, progress->failures,
                                                               progress->skipped);
                                      }
                                  });
    }
}

// Unlocks the section and reports the worst result: any failed write outranks skipped fields, even
// if another write succeeded, and skipped fields outrank plain success.
void TranslationSettingsView::finishSave(Section& section, int failures, int skipped) {
    section.saving = false;
    refreshSaveButtons();
    if (failures > 0)
        showMessage(tr("保存到钥匙串失败，请确认钥匙串服务已运行并已解锁。"), true);
    else if (skipped > 0)
        showMessage(tr("已保存到钥匙串；未能读取的空白项保持原样。"), false);
    else
        showMessage(tr("已保存到钥匙串"), false);
}

// Writes the text into every section, hidden ones included, so callers need not know which one is
// visible; choosing an engine clears them all again.
void TranslationSettingsView::showMessage(const QString& text, bool failure) {
    messageIsFailure_ = failure;
    for (Section& section : sections_) {
        section.message->setText(text);
        if (failure)
            setTextColour(*section.message, failureColour);
        else
            section.message->setForegroundRole(QPalette::PlaceholderText);
        section.message->show();
    }
}

// At most one group matches the stored engine. For the system engine or an empty result none does,
// so the groups and the keychain note disappear and the offline hint is shown.
void TranslationSettingsView::refreshSections() {
    const std::optional<TranslationEngine> engine = storedEngine();
    hint_->setText(isOnline(engine)
                       ? tr("在线引擎需要你自己的 API Key，文字会发送到对应服务商。")
                       : tr("系统自带：完全离线，使用本机已安装的 Apertium 语言包，免费。"));
    for (Section& section : sections_)
        section.group->setVisible(engine == section.engine);
    keychainNote_->setVisible(isOnline(engine));
}

// A button is enabled when its section is not saving and all its accounts have been read. Baidu,
// for example, waits for both the AppID and the key, whichever arrives first.
void TranslationSettingsView::refreshSaveButtons() {
    for (Section& section : sections_) {
        bool ready = !section.saving;
        for (const Account account : section.accounts)
            ready = ready && credential(account).read;
        section.save->setEnabled(ready);
    }
}

// Read from the preferences each time instead of cached, so the page follows what the picker has
// stored. A missing value counts as the system engine.
std::optional<TranslationEngine> TranslationSettingsView::storedEngine() const {
    const std::optional<QString> stored = services_.settings.defaults().string(
        QLatin1StringView(SettingKeys::translationEngine.name));
    return fromRaw<TranslationEngine>(stored.value_or(QStringLiteral("system")));
}

// For accounts that are known to have a field: reaching the end of the list is undefined
// behaviour. The public field() returns null in that case.
TranslationSettingsView::Credential& TranslationSettingsView::credential(Account account) {
    for (Credential& each : credentials_) {
        if (each.account == account)
            return each;
    }
    Q_UNREACHABLE();
}

// Shared lookup for the accessors below, which return null for an engine without a credentials
// section, such as the system engine.
const TranslationSettingsView::Section*
TranslationSettingsView::findSection(TranslationEngine engine) const {
    for (const Section& each : sections_) {
        if (each.engine == engine)
            return &each;
    }
    return nullptr;
}

QGroupBox* TranslationSettingsView::section(TranslationEngine engine) const {
    const Section* found = findSection(engine);
    return found ? found->group : nullptr;
}

QLineEdit* TranslationSettingsView::field(Account account) const {
    for (const Credential& each : credentials_) {
        if (each.account == account)
            return each.field;
    }
    return nullptr;
}

QPushButton* TranslationSettingsView::saveButton(TranslationEngine engine) const {
    const Section* found = findSection(engine);
    return found ? found->save : nullptr;
}

QLabel* TranslationSettingsView::message(TranslationEngine engine) const {
    const Section* found = findSection(engine);
    return found ? found->message : nullptr;
}
