/*
 * Stands in for the dialog service in tests. Each call appends its arguments to public lists and
 * takes its answer from the front of a queue. A test therefore queues answers in the order the
 * prompts will come, then checks the lists. An empty queue gives the cancelling answer: No,
 * nullopt, an empty path or false. Page setup is the exception and always accepts.
 */
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QQueue>
#include <QStringList>
#include <functional>

#include "services/DialogService.h"

// Records every message and answers every prompt from queues a test fills beforehand.
// A prompt with no queued answer is answered as cancelled.
class RecordingDialogService : public DialogService {
public:
    void message(QWidget*, const QString& text, const QString& title = {}) override {
        messages << text;
        titles << title;
        // The callback runs after the text and title are recorded, so it already finds this
        // message in messages.
        if (onMessage) onMessage(text);
    }
    Answer question(QWidget*, const QString& text, const QString& = {}) override {
        questions << text;
        // With nothing queued the question is answered No.
        return answers.isEmpty() ? Answer::No : answers.dequeue();
    }
    std::optional<QString> inputText(QWidget*, const QString& prompt, const QString& = {},
                                     const QString& initial = {}) override {
        prompts << prompt;
        initialTexts << initial;
        if (inputs.isEmpty()) return std::nullopt;
        return inputs.dequeue();
    }
    std::optional<QString> inputPassword(QWidget*, const QString& prompt,
                                         const QString& = {}) override {
        passwordPrompts << prompt;
        if (passwords.isEmpty()) return std::nullopt;
        return passwords.dequeue();
    }
    QString openFileName(QWidget*, const QString&, const QString& filter,
                         const QString& directory = {}) override {
        filters << filter;
        directories << directory;
        // Open and save dialogs draw from the one files queue, so a test must queue their answers
        // in call order.
        return files.isEmpty() ? QString() : files.dequeue();
    }
    QString openFileInFolder(QWidget* parent, const QString& title, const QString& filter,
                             const QString& folder) override {
        // Delegating means the folder lands in directories and the answer comes from files, as for
        // openFileName.
        return openFileName(parent, title, filter, folder);
    }
    QString saveFileName(QWidget*, const QString&, const QString& filter,
                         const QString& = {}) override {
        // Only the filter is recorded here, so directories holds entries from open dialogs alone.
        filters << filter;
        return files.isEmpty() ? QString() : files.dequeue();
    }

    bool choosePrinter(QWidget*, QPrinter& printer) override {
        ++printDialogs;
        // The orientation is taken as the printer stands when the dialog opens, for example
        // landscape after choosePageSetup with pageSetupLandscape set.
        printOrientations << printer.pageLayout().orientation();
        // The short-circuit dequeues only when an answer is queued; an empty queue gives false.
        return !printAnswers.isEmpty() && printAnswers.dequeue();
    }

    // Chooses landscape when `pageSetupLandscape` is set.
    bool choosePageSetup(QWidget*, QPrinter& printer) override {
        ++pageSetupDialogs;
        if (pageSetupLandscape) printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    }

    QStringList messages, titles, questions, prompts, initialTexts, passwordPrompts, filters,
        directories;
    int printDialogs = 0;
    int pageSetupDialogs = 0;
    bool pageSetupLandscape = false;
    QList<QPageLayout::Orientation> printOrientations;
    QQueue<bool> printAnswers;
    QQueue<Answer> answers;
    QQueue<QString> inputs, passwords, files;
    // Runs as each message shows, to see the windows as they are at that moment.
    std::function<void(const QString&)> onMessage;
};
