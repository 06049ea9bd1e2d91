// SPDX-License-Identifier: MIT
// A window with one of each ORV component, built against the installed library.
//   orv_consumer            opens the window
//   orv_consumer --smoke    shows it, prints what the components hold and exits (for CI)

#include <ORVCheckBox.h>
#include <ORVEdit.h>
#include <ORVFormulator.h>
#include <ORVLabel.h>
#include <ORVStdCtrls.h>
#include <PalinorORVVersion.h>

#include <QApplication>
#include <QGridLayout>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Lays out a title, a numeric edit, a check box and a panel in a grid and runs the event loop. The
// widgets are children of the window, which is declared after the application object and so is
// destroyed before it, as Qt requires. Loaded() is called by hand on the edit and the check box
// once their first properties are set. With --smoke a timer also works the controls, prints their
// state and ends the loop.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("PalinorORV %1").arg(QLatin1String(PALINOR_ORV_VERSION_STRING)));
    auto *grid = new QGridLayout(&window);

    auto *title = new TOrvLabel(&window);
    title->SetCaption(QStringLiteral("One of each ORV component"));
    title->SetFrame(true);
    grid->addWidget(title, 0, 0, 1, 2);

    auto *amountLabel = new TOrvLabel(&window);
    amountLabel->SetCaption(QStringLiteral("&Amount"));
    auto *amount = new TORVCustomEdit(&window);
    amount->SetEditType(etNumeric);
    amount->Loaded();
    amountLabel->SetFocusEdit(amount);
    amountLabel->SetAccelColorChar(clRed);
    grid->addWidget(amountLabel, 1, 0);
    grid->addWidget(amount, 1, 1);

    auto *box = new TOrvCheckBox(&window);
    auto *boxLabel = new TOrvLabel(&window);
    boxLabel->SetCaption(QStringLiteral("&Rounded"));
    box->SetLabelComponent(boxLabel);
    box->Loaded();
    grid->addWidget(box, 2, 0, Qt::AlignRight);
    grid->addWidget(boxLabel, 2, 1);

    TORVFormulator formulator;
    auto *panel = new TORVCustomPanel(&window);
    // The result is worked out at run time, so the caption also shows that the evaluator from the
    // installed library runs.
    panel->SetCaption(QStringLiteral("2*(3+4) = ") + formulator.Evaluate(QStringLiteral("2*(3+4)")));
    panel->setMinimumSize(160, 34);
    grid->addWidget(panel, 3, 0, 1, 2);

    window.show();
    if (smoke) {
        // The zero delay queues the lambda until exec() is running; a quit() before that would
        // have no effect. Capturing by reference works because the locals of main outlive the
        // event loop.
        QTimer::singleShot(0, &app, [&] {
            amount->setText(QStringLiteral("12"));
            amount->Validate();
            box->Click();
            // The temporaries behind qPrintable last until the end of this statement, which is
            // long enough for printf to read them.
            std::printf("PalinorORV %s: amount %s, checked %d, panel \"%s\"\n", PALINOR_ORV_VERSION_STRING,
                        qPrintable(amount->Value().toString()), int(box->Checked()),
                        qPrintable(panel->Caption()));
            app.quit();
        });
    }
    return QApplication::exec();
}
