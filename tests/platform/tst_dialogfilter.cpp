/*
 * Checks DialogFilters::toQtFilter on every filter string the program uses and on some malformed
 * ones. Each result is then given to Qt's own file dialog, and the name filters of its file system
 * model are read back. The input is pipe-separated pairs of description and patterns. The output
 * joins one Qt filter per pair with ";;", and the model applies the patterns of the first filter.
 */
#include <QFileDialog>
#include <QFileSystemModel>
#include <QtTest>

#include "browser/MenuCommands.h"
#include "browser/WebCommands.h"
#include "platform/DialogFilters.h"

// The one conversion of the program's file dialog filters into Qt's, on every filter the
// program uses, and what Qt's own file dialog then filters by.
class TestDialogFilter : public QObject {
    Q_OBJECT

private slots:
    void toQtFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("qtFilters");
        QTest::addColumn<QStringList>("firstPatterns");
        // Columns: the program's filter, the Qt filters expected after splitting on ;;, and the
        // patterns the dialog applies for the first filter.
        QTest::newRow("open file")
            << MenuCommands::kOpenFileFilter
            << QStringList{"Html-Htm (*.html *.htm)", "Pictures(*.jpg *.gif)",
                           "Text & Doc Files(*.doc *.txt *.rtf)", "All Files(*.*)"}
            << QStringList{"*.html", "*.htm"};
        QTest::newRow("book marks") << "Book Marks(*.url)|*.url" << QStringList{"Book Marks(*.url)"}
                                    << QStringList{"*.url"};
        QTest::newRow("start page")
            << "All Files (*.*)|*.*" << QStringList{"All Files (*.*)"} << QStringList{"*.*"};
        QTest::newRow("button picture")
            << "Icons (*.ico)|*.ico|Bitmaps(*.bmp)|*.bmp"
            << QStringList{"Icons (*.ico)", "Bitmaps(*.bmp)"} << QStringList{"*.ico"};
        QTest::newRow("button program")
            << "Pictures (*.*)|*.*" << QStringList{"Pictures (*.*)"} << QStringList{"*.*"};
        QTest::newRow("icon") << "Pictures (*.ico)|*.ico" << QStringList{"Pictures (*.ico)"}
                              << QStringList{"*.ico"};
        QTest::newRow("custom image")
            << "Custom Image (*.bmp)|*.bmp" << QStringList{"Custom Image (*.bmp)"}
            << QStringList{"*.bmp"};
        QTest::newRow("about picture")
            << "Pictures (*.bmp)|*.bmp" << QStringList{"Pictures (*.bmp)"} << QStringList{"*.bmp"};
        QTest::newRow("save page") << WebCommands::kSaveAsFilter
                                   << QStringList{"Web Page (*.html *.htm)", "Web Archive (*.mht)"}
                                   << QStringList{"*.html", "*.htm"};
        QTest::newRow("print to pdf")
            << WebCommands::kPdfFilter << QStringList{"PDF Files (*.pdf)"} << QStringList{"*.pdf"};
        // Descriptions that do not show their patterns get them appended, and the real
        // patterns are the ones Qt reads.
        QTest::newRow("bare description")
            << "Book Marks|*.url;*.URL" << QStringList{"Book Marks (*.url *.URL)"}
            << QStringList{"*.url", "*.URL"};
        // When the shown patterns differ from the real ones, the real patterns are appended in
        // parentheses and only they filter, so *.bmp applies though *.ico is shown.
        QTest::newRow("other patterns shown")
            << "Pictures (*.ico)|*.bmp" << QStringList{"Pictures (*.ico) (*.bmp)"}
            << QStringList{"*.bmp"};
        // A trailing description with no pattern part is dropped, leaving only the complete pair.
        QTest::newRow("description without patterns")
            << "Icons (*.ico)|*.ico|Leftover" << QStringList{"Icons (*.ico)"}
            << QStringList{"*.ico"};
    }

    // The bare-description row shows that ;-separated patterns become space-separated in the
    // parentheses: *.url;*.URL turns into (*.url *.URL).
    void toQtFilter() {
        QFETCH(QString, filter);
        QFETCH(QStringList, qtFilters);
        QFETCH(QStringList, firstPatterns);
        const QString converted = DialogFilters::toQtFilter(filter);
        QCOMPARE(converted.split(QStringLiteral(";;")), qtFilters);

        QFileDialog dialog;
        // Forcing the widget dialog ensures a QFileSystemModel child exists to read the applied
        // patterns from.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(converted);
        auto* model = dialog.findChild<QFileSystemModel*>();
        QVERIFY(model);
        // After setNameFilter the first filter is selected, so the model holds its patterns.
        QCOMPARE(model->nameFilters(), firstPatterns);
    }

    // An empty program filter converts to an empty Qt filter.
    void emptyFilter() { QCOMPARE(DialogFilters::toQtFilter(QString()), QString()); }
};

QTEST_MAIN(TestDialogFilter)
#include "tst_dialogfilter.moc"
