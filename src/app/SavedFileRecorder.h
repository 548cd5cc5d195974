#pragma once

#include <functional>

#include "services/DialogService.h"

// The dialogs of a fresh session's browser windows: every file name chosen for saving (Save
// As, Print to PDF, all in the download folder) is reported before the save begins, so that
// the session's reset can delete it even after a crash. Everything else goes to `inner`.
class SavedFileRecorder : public DialogService {
public:
    SavedFileRecorder(DialogService& inner, std::function<void(const QString&)> record)
        : m_inner(inner), m_record(std::move(record)) {}

    void message(QWidget* parent, const QString& text, const QString& title) override {
        m_inner.message(parent, text, title);
    }
    Answer question(QWidget* parent, const QString& text, const QString& title) override {
        return m_inner.question(parent, text, title);
    }
    std::optional<QString> inputText(QWidget* parent, const QString& prompt, const QString& title,
                                     const QString& initial) override {
        return m_inner.inputText(parent, prompt, title, initial);
    }
    std::optional<QString> inputPassword(QWidget* parent, const QString& prompt,
                                         const QString& title) override {
        return m_inner.inputPassword(parent, prompt, title);
    }
    QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& directory) override {
        return m_inner.openFileName(parent, title, filter, directory);
    }
    QString openFileInFolder(QWidget* parent, const QString& title, const QString& filter,
                             const QString& folder) override {
        return m_inner.openFileInFolder(parent, title, filter, folder);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& suggestedName) override {
        const QString file = m_inner.saveFileName(parent, title, filter, suggestedName);
        if (!file.isEmpty()) m_record(file);
        return file;
    }
    bool choosePrinter(QWidget* parent, QPrinter& printer) override {
        return m_inner.choosePrinter(parent, printer);
    }
    bool choosePageSetup(QWidget* parent, QPrinter& printer) override {
        return m_inner.choosePageSetup(parent, printer);
    }

private:
    DialogService& m_inner;
    std::function<void(const QString&)> m_record;
};
