#pragma once

#include <QDialog>
#include <memory>

#include "editors/DomainRecords.h"
#include "services/AppServices.h"
#include "state/LinksDatabase.h"

class DomainEditorHost;
class RecordEditor;
class RecordEditorForm;
class RuleTester;

namespace Ui {
class DomainListEditor;
}

// `Form8`: lists, adds, edits and deletes the allowed domains. A list that the system
// settings file fixes is shown read-only.
class DomainListEditor : public QDialog {
    Q_OBJECT

public:
    DomainListEditor(const AppServices& services, DomainEditorHost& host,
                     QWidget* parent = nullptr);
    ~DomainListEditor() override;

    const RecordEditor& editor() const;

    static QString countLine(int rows);
    static QString exampleText();

protected:
    // Ctrl+A in the text box sorts ascending in place of selecting the box's text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sort(LinksDatabase::SortOrder order);
    void setFontSize(int points);
    // Marks the rows the rule in force cannot use, and lets the tester read the list.
    void judgeListedRows();
    void testRule();

    std::unique_ptr<Ui::DomainListEditor> m_ui;
    AppServices m_services;
    DomainRecords m_records;
    RecordEditorForm* m_form = nullptr;
    std::unique_ptr<RuleTester> m_tester;
};
