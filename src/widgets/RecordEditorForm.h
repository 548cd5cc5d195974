#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "editors/RecordEditor.h"
#include "editors/RecordSource.h"
#include "widgets/RecordEditorBinder.h"

class DialogService;
class QWidget;

// The one record-editor form: a list, its text fields and the New, Add, Cancel, Save, Back
// and Delete buttons over a record source. It owns the modes (RecordEditor), applies them to
// the widgets, runs each command against the source and shows what the source says.
class RecordEditorForm : public QObject {
    Q_OBJECT
public:
    struct Options {
        // A double click puts the focus in the first field once the record shows.
        bool focusFieldOnEdit = false;
    };

    // `owner` holds the widgets; messages are shown over its window.
    RecordEditorForm(const RecordEditorBinder::Widgets& widgets, const RecordSource& source,
                     DialogService& dialogs, QWidget* owner, Options options);

    const RecordEditor& editor() const { return m_editor; }
    // Fills the list and empties and locks the fields.
    void load();
    QString selectedText() const;
    // Puts `lines` in the list in place of what it shows, and empties the fields.
    void showLines(const QStringList& lines);

signals:
    // After every load: the records on file, for a count line.
    void listed(int count);
    // The list shows new lines (a load or a sort).
    void linesShown();

private:
    void show();
    void newRecord();
    void addRecord();
    void cancelAddNew();
    void editSelected();
    void saveEdit();
    void stopEditing();
    void deleteSelected();

    QStringList fieldTexts() const;
    void setFields(const QStringList& texts);
    void applyStates();
    // Shows the outcome's messages and runs the reload it asks for.
    void finish(const RecordOutcome& outcome);

    RecordEditorBinder::Widgets m_widgets;
    const RecordSource& m_source;
    DialogService& m_dialogs;
    QWidget* m_owner;
    Options m_options;
    RecordEditor m_editor;
};
