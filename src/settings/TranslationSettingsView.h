// The translation page: the default engine, and the online engines' credentials, which live
// only in the keychain. The keychain answers later: each field waits for its own read, and a
// save reports what the keychain did with every write.
#pragma once

#include "app/TranslationEngine.h"
#include "ocr/translation/TranslationKeychain.h"
#include "settings/SettingsServices.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class TranslationSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit TranslationSettingsView(SettingsServices& services, QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* enginePicker() const { return engine_; }
    [[nodiscard]] QLabel* engineHint() const { return hint_; }
    // The credentials section of an online engine; none for the offline one.
    [[nodiscard]] QGroupBox* section(TranslationEngine engine) const;
    [[nodiscard]] QWidget* keychainNote() const { return keychainNote_; }
    [[nodiscard]] QLineEdit* field(TranslationKeychain::Account account) const;
    [[nodiscard]] QPushButton* saveButton(TranslationEngine engine) const;
    // The outcome of the last save (or of a failed read) as the engine's section shows it.
    [[nodiscard]] QLabel* message(TranslationEngine engine) const;
    // Whether the message reports a failure (shown in red).
    [[nodiscard]] bool messageIsFailure() const { return messageIsFailure_; }

    // "保存 Key" of the engine's section.
    void save(TranslationEngine engine);

private:
    struct Credential {
        TranslationKeychain::Account account;
        QLineEdit* field = nullptr;
        // Until the keychain has answered, saving would overwrite what it holds.
        bool read = false;
        // The keychain could not be read: an empty field says nothing about what it holds.
        bool readFailed = false;
    };
    struct Section {
        TranslationEngine engine;
        QGroupBox* group = nullptr;
        QList<TranslationKeychain::Account> accounts;
        QPushButton* save = nullptr;
        QLabel* message = nullptr;
        bool saving = false;
    };

    void buildEngineSection(QVBoxLayout& page);
    QGroupBox* buildCredentialSection(QVBoxLayout& page, TranslationEngine engine,
                                      const QString& title);
    QLineEdit* addField(QVBoxLayout& section, TranslationKeychain::Account account,
                        const QString& title, bool secret);
    void readCredentials();
    void credentialRead(TranslationKeychain::Account account, const std::optional<QString>& value);
    void finishSave(Section& section, int failures, int skipped);
    void showMessage(const QString& text, bool failure);
    void refreshSections();
    void refreshSaveButtons();
    [[nodiscard]] std::optional<TranslationEngine> storedEngine() const;
    [[nodiscard]] Credential& credential(TranslationKeychain::Account account);
    [[nodiscard]] const Section* findSection(TranslationEngine engine) const;

    SettingsServices& services_;
    QComboBox* engine_ = nullptr;
    QLabel* hint_ = nullptr;
    QWidget* keychainNote_ = nullptr;
    QList<Credential> credentials_;
    QList<Section> sections_;
    bool messageIsFailure_ = false;
};
