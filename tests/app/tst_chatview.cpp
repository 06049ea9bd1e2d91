// SPDX-License-Identifier: MIT
// The chat view: a line per slot in the slot's colour, over the picked background or the game's
// chat window; it follows colour changes at once, a click or the arrow keys select the slot in
// the list, and its settings are kept in the options file; the player's chat window that
// readability is judged in, and the simulated colour vision on the list, preview and view.

#include "ChatView.h"
#include "ColorVision.h"
#include "Contrast.h"
#include "ScriptedModalHost.h"
#include "frmChatBackground.h"
#include "BuiltinTables.h"
#include "ProfileFile.h"
#include "ORVLabel.h"
#include "WorkspaceSupport.h"
#include "frmMain.h"

#include <QLabel>
#include <QLayout>

#include <QAction>
#include <QMenu>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A shown window with a file of count white slots open.
struct TWindow : TWorkspace {
    explicit TWindow(int count = 40)
    {
        frm = window([] { return QString(); });
        QVERIFY(frm->OpenFile(slotsFile(count, [](int) { return TColor(0x00FFFFFF); })));
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
    }
    TChatView *view() const { return chatViewOf(*frm); }
    QImage grab() const { return grabImage(view()->viewport()); }

    std::unique_ptr<TfrmMain> frm;
};

// Counts the paint events a widget gets.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};


// The chat window's background as its dialog opens with it (the dialog then cancelled).
TChatWindowBack chatWindowBackOf(TfrmMain &frm, TScriptedModalHost &host)
{
    TChatWindowBack shown{0x00123456, -1};
    host.DialogScripts.push_back([&shown](QDialog &dialog) {
        if (auto *form = qobject_cast<TfrmChatBackground *>(&dialog))
            shown = form->Value();
        return int(QDialog::Rejected);
    });
    actionOf(frm, "mnoChatBackground")->trigger();
    return shown;
}

} // namespace

class TestChatView : public QObject {
    Q_OBJECT
private slots:
    void toggles();
    void followsColourChanges();
    void clickAndKeysSelect();
    void listSelectionShowsInView();
    void currentSlotNotifies();
    void backgrounds_data();
    void backgrounds();
    void settingsKept();
    void readingSettingsRead_data();
    void readingSettingsRead();
    void chatBackgroundDialog_data();
    void chatBackgroundDialog();
    void chatBackgroundColorTried_data();
    void chatBackgroundColorTried();
    void chatBackgroundKeepsItsSize_data();
    void chatBackgroundKeepsItsSize();
    void colorVisionShown();
};

Q_DECLARE_METATYPE(TColorVision)

void TestChatView::toggles()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    QVERIFY(!w.view()->isVisible());
    QVERIFY(exampleOf(frm)->isVisible());
    QTest::keyClick(&frm, Qt::Key_F7);
    QVERIFY(w.view()->isVisible());
    QVERIFY(!exampleOf(frm)->isVisible());
    QVERIFY(!slotInfoOf(frm)->isVisible());
    // It covers the pane's inner area and follows its size.
    QCOMPARE(w.view()->geometry(), paneOf(frm)->Client()->rect());
    frm.resize(frm.width() + 60, frm.height() + 40);
    QTRY_COMPARE(w.view()->geometry(), paneOf(frm)->Client()->rect());
    QTest::keyClick(&frm, Qt::Key_F7, Qt::ShiftModifier);
    QVERIFY(!w.view()->GameWindow());
    QTest::keyClick(&frm, Qt::Key_F7);
    QVERIFY(!w.view()->isVisible());
    QVERIFY(exampleOf(frm)->isVisible());
    QVERIFY(slotInfoOf(frm)->isVisible());
}

void TestChatView::followsColourChanges()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    actionOf(frm, "mnoChatView")->trigger();
    listOf(frm)->SetItemIndex(2);
    const QRect line = w.view()->LineRect(3);
    QVERIFY(line.isValid());
    QCOMPARE(countPixels(w.grab(), line, qRgb(255, 0, 0), 24), 0);
    TPaintCounter counter(w.view()->viewport());
    actionOf(frm, "N1Red1")->trigger(); // Tools > Select Color > Red on slot 3
    QCOMPARE(slotColorOf(frm, 3), TColor(0x000000FF));
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(countPixels(w.grab(), line, qRgb(255, 0, 0), 24) > 5);
    // A palette restore reaches it too.
    counter.paints = 0;
    QSignalSpy rows(&modelOf(frm), &QAbstractItemModel::dataChanged);
    documentOf(frm).ChangeSlotColor(3, 0x0000FF00);
    // Only slot 3's row changed, for the list and the view alike.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0).toModelIndex(), modelOf(frm).IndexOf(3));
    QCOMPARE(rows.first().at(1).toModelIndex(), modelOf(frm).IndexOf(3));
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(countPixels(w.grab(), line, qRgb(0, 255, 0), 24) > 5);
}

void TestChatView::clickAndKeysSelect()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    actionOf(frm, "mnoChatView")->trigger();
    QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, {}, w.view()->LineRect(5).center());
    QCOMPARE(listOf(frm)->ItemIndex(), 4);
    QCOMPARE(selectedSlotOf(frm), 5);
    QVERIFY(w.view()->hasFocus());
    QTest::keyClick(w.view(), Qt::Key_Down);
    QCOMPARE(selectedSlotOf(frm), 6);
    QTest::keyClick(w.view(), Qt::Key_End);
    QCOMPARE(selectedSlotOf(frm), 40);
    // The last line was scrolled into view.
    QVERIFY(w.view()->viewport()->rect().contains(w.view()->LineRect(40)));
    QTest::keyClick(w.view(), Qt::Key_Home);
    QCOMPARE(selectedSlotOf(frm), 1);
    QCOMPARE(w.view()->verticalScrollBar()->value(), 0);
    // A click below the last line selects nothing new.
    TWindow few(2);
    actionOf(*few.frm, "mnoChatView")->trigger();
    listOf(*few.frm)->SetItemIndex(1);
    QTest::mouseClick(few.view()->viewport(), Qt::LeftButton, {},
                      few.view()->LineRect(2).center() + QPoint(0, 60));
    QCOMPARE(selectedSlotOf(*few.frm), 2);
}

void TestChatView::listSelectionShowsInView()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    actionOf(frm, "mnoChatView")->trigger();
    QTest::keyClick(listOf(frm), Qt::Key_End);
    QCOMPARE(w.view()->CurrentSlot(), 40);
    QVERIFY(w.view()->viewport()->rect().contains(w.view()->LineRect(40)));
}

void TestChatView::currentSlotNotifies()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    actionOf(frm, "mnoChatView")->trigger();
    // The view moves with the one selection it shares with the list.
    QCOMPARE(w.view()->selectionModel(), listOf(frm)->selectionModel());
    QCOMPARE(listOf(frm)->selectionModel(), listOf(frm)->selectionModel());
    QSignalSpy spy(listOf(frm)->selectionModel(), &QItemSelectionModel::currentChanged);
    QTest::keyClick(listOf(frm), Qt::Key_End);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(listOf(frm)->selectionModel()->currentIndex(), modelOf(frm).IndexOf(40));
    QCOMPARE(w.view()->CurrentSlot(), 40);
    // Another file of fewer lines: the current slot is the new file's first, in both.
    spy.clear();
    QVERIFY(frm.OpenFile(w.slotsFile(3, DefaultSlotColor, QStringLiteral("three.ini"))));
    QVERIFY(!spy.isEmpty());
    QCOMPARE(w.view()->CurrentSlot(), 1);
    QCOMPARE(selectedSlotOf(frm), 1);
    // Closed, no slot is current.
    actionOf(frm, "mnoClose")->trigger();
    QCOMPARE(w.view()->CurrentSlot(), 0);
    QCOMPARE(selectedSlotOf(frm), 0);
}

void TestChatView::backgrounds_data()
{
    QTest::addColumn<bool>("gameWindow");
    QTest::newRow("game's chat window") << true;
    QTest::newRow("picked background") << false;
}

void TestChatView::backgrounds()
{
    QFETCH(bool, gameWindow);
    TWindow w;
    TfrmMain &frm = *w.frm;
    actionOf(frm, "BkgDark")->trigger();
    actionOf(frm, "mnoChatView")->trigger();
    if (!gameWindow)
        actionOf(frm, "mnoChatGameWindow")->trigger();
    QCOMPARE(w.view()->GameWindow(), gameWindow);
    // A slot at 0,0,0 is the game's default colour for the channel: the chat view writes it in
    // white, as the game does, on either background, and it is not marked.
    documentOf(frm).ChangeSlotColor(1, 0);
    listOf(frm)->SetItemIndex(3);
    const QImage image = w.grab();
    const QRect line = w.view()->LineRect(1);
    QVERIFY(countPixels(image, line, qRgb(255, 255, 255), 24) > 5);
    QCOMPARE(countPixels(image, line, qRgb(0, 0, 0), 10), 0);
    QVERIFY(!slotData(frm, 1, TSlotModel::HardToReadRole).toBool());
    // Between the lines and the pane's edge: the game window's near-black, or the dark colour
    // (the pane as the player sees it, the view over it).
    const QWidget *client = paneOf(frm)->Client();
    const QPoint beside = w.view()->viewport()->mapTo(client, QPoint(line.left() - 2, line.bottom() + 40));
    const QRgb gap = grabImage(paneOf(frm)->Client()).pixel(beside) & 0xFFFFFF;
    const QRgb dark = ToQColor(TfrmMain::DarkBackColor).rgb() & 0xFFFFFF;
    if (gameWindow) {
        QVERIFY(gap != dark);
        QVERIFY(qGray(gap) < 20);
    } else {
        QCOMPARE(gap, dark);
    }
    // Readability is judged in the game's chat window either way.
    QCOMPARE(modelOf(frm).ReadingBack(), TChatView::GameChatBackColor);
    QVERIFY(slotData(frm, 1, Qt::ToolTipRole).toString().contains(QStringLiteral("in the game's chat window")));
}

void TestChatView::settingsKept()
{
    QTemporaryDir dir;
    const QString options = dir.filePath(QStringLiteral("PalinorOpts.cfg"));
    {
        TfrmMain frm(options, [] { return QString(); });
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        actionOf(frm, "mnoChatView")->trigger();
        actionOf(frm, "mnoChatGameWindow")->trigger();
        // The list starts on the chat window's background; the preview's is one entry away.
        QCOMPARE(listOf(frm)->Color(), TChatView::GameChatBackColor);
        actionOf(frm, "BkgLight")->trigger();
        actionOf(frm, "mnoListPreviewBack")->trigger();
        QCOMPARE(listOf(frm)->Color(), TfrmMain::LightBackColor);
        frm.close();
    }
    const palinor::TProfileFile ini(options);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ChatView"), -1), 1);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ChatGameWindow"), -1), 0);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ListOnPreviewBackground"), -1), 1);
    TfrmMain again(options, [] { return QString(); });
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(actionOf(again, "mnoChatView")->isChecked());
    QVERIFY(chatViewOf(again)->isVisible());
    QVERIFY(!chatViewOf(again)->GameWindow());
    QVERIFY(actionOf(again, "mnoListPreviewBack")->isChecked());
    QCOMPARE(listOf(again)->Color(), TfrmMain::LightBackColor);
    // The background commands keep the list on the preview's background.
    actionOf(again, "BkgDark")->trigger();
    QCOMPARE(listOf(again)->Color(), TfrmMain::DarkBackColor);
    actionOf(again, "mnoListPreviewBack")->trigger();
    QCOMPARE(listOf(again)->Color(), TChatView::GameChatBackColor);
}

void TestChatView::readingSettingsRead_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<TColorVision>("vision");
    QTest::addColumn<bool>("previewBack");
    const TColor def = TChatWindowBack::DefaultColor;
    QTest::newRow("none: the game's usual window, the list on it") << QByteArray() << def << 88
                                                                   << TColorVision::Normal << false;
    QTest::newRow("kept") << QByteArray("ChatBackColor=255\nChatOpacity=50\nColorVision=2\nListOnPreviewBackground=1\n")
                          << TColor(255) << 50 << TColorVision::Deuteranopia << true;
    QTest::newRow("hexadecimal colour") << QByteArray("ChatBackColor=0x00400000\n") << TColor(0x00400000) << 88
                                        << TColorVision::Normal << false;
    QTest::newRow("out of range") << QByteArray("ChatBackColor=16777216\nChatOpacity=150\nColorVision=7\n") << def
                                  << 100 << TColorVision::Normal << false;
    QTest::newRow("below range") << QByteArray("ChatBackColor=-1\nChatOpacity=-5\nColorVision=-1\n") << def << 0
                                 << TColorVision::Normal << false;
    QTest::newRow("not numbers") << QByteArray("ChatBackColor=black\nChatOpacity=half\nColorVision=x\n") << def
                                 << 88 << TColorVision::Normal << false;
    // Every earlier version wrote 0 here at exit: it says nothing about the new list background.
    QTest::newRow("earlier list key") << QByteArray("ListOnGameBackground=0\n") << def << 88 << TColorVision::Normal
                                      << false;
}

void TestChatView::readingSettingsRead()
{
    QFETCH(QByteArray, config);
    QFETCH(TColor, color);
    QFETCH(int, opacity);
    QFETCH(TColorVision, vision);
    QFETCH(bool, previewBack);
    QTemporaryDir dir;
    const QString options = dir.filePath(QStringLiteral("PalinorOpts.cfg"));
    {
        QFile f(options);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Config]\n" + config);
    }
    {
        TfrmMain frm(options, [] { return QString(); });
        {
            TScriptedModalHost host;
            const TChatWindowBack back = chatWindowBackOf(frm, host);
            QCOMPARE(back.Color, color);
            QCOMPARE(back.Opacity, opacity);
        }
        // A simulated vision is never restored: every start shows the colours as they are.
        Q_UNUSED(vision);
        QCOMPARE(visionOf(frm), TColorVision::Normal);
        QVERIFY(menuOf(frm, "mnoColorVision")->actions().at(0)->isChecked());
        QCOMPARE(actionOf(frm, "mnoListPreviewBack")->isChecked(), previewBack);
        QCOMPARE(modelOf(frm).ReadingBack(), (TChatWindowBack{color, opacity}.Reference()));
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        frm.close();
    }
    // Written back as used.
    const palinor::TProfileFile ini(options);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ChatBackColor"), -2), int(color));
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ChatOpacity"), -2), opacity);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ColorVision"), -2),
             ColorVision::Index(TColorVision::Normal));
}

void TestChatView::chatBackgroundDialog_data()
{
    QTest::addColumn<QString>("how"); // how the dialog is left
    QTest::addColumn<bool>("kept");
    QTest::newRow("OK") << "ok" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("answered OK") << "accepted" << true;
    QTest::newRow("answered Cancel") << "rejected" << false;
}

void TestChatView::chatBackgroundDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, kept);
    TWindow w;
    TfrmMain &frm = *w.frm;
    actionOf(frm, "mnoChatView")->trigger();
    documentOf(frm).ChangeSlotColor(1, 0x00808080); // grey: readable on the dark window, not on a light one
    QVERIFY(!slotData(frm, 1, TSlotModel::HardToReadRole).toBool());
    const QColor fillBefore = w.view()->WindowFill();
    const TColor listBefore = listOf(frm)->Color();
    TScriptedModalHost host;
    host.ColorAnswers = {QColor(255, 255, 255)};
    QString shownResult;
    QStringList fault;
    host.DialogScripts.push_back([&](QDialog &dialog) {
        auto *color = dialog.findChild<QPushButton *>(QStringLiteral("btnColor"));
        auto *opacity = dialog.findChild<QSlider *>(QStringLiteral("sldOpacity"));
        auto *result = dialog.findChild<QLabel *>(QStringLiteral("lblResultText"));
        if (!color || !opacity || !result)
            return int(QDialog::Rejected);
        // The dialog opens with the window's values and shows what text is read on.
        if (opacity->value() != 88 || result->text() != QStringLiteral("red 18, green 18, blue 20"))
            return int(QDialog::Rejected);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return int(QDialog::Rejected);
        QTest::mouseClick(color, Qt::LeftButton);
        opacity->setFocus();
        // Three pages down from 88 to 58 percent, then eight steps with the arrow key to 50.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(opacity, Qt::Key_PageDown);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(opacity, Qt::Key_Left);
        shownResult = result->text();
        // While the dialog is open, the marks, the chat view and the list follow it.
        if (!slotData(frm, 1, TSlotModel::HardToReadRole).toBool())
            fault << QStringLiteral("the mark did not follow");
        if (w.view()->WindowFill() != QColor(255, 255, 255, 128))
            fault << QStringLiteral("the chat view did not follow");
        if (listOf(frm)->Color() != TColor(0x00A7A6A6))
            fault << QStringLiteral("the list did not follow");
        if (how == QLatin1String("ok"))
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(opacity, Qt::Key_Escape);
        else
            return int(how == QLatin1String("accepted") ? QDialog::Accepted : QDialog::Rejected);
        if (dialog.isVisible())
            fault << QStringLiteral("the dialog stayed open");
        return dialog.result();
    });
    actionOf(frm, "mnoChatBackground")->trigger();
    QVERIFY(host.Unexpected.isEmpty());
    QVERIFY2(fault.isEmpty(), qPrintable(fault.join(u'\n')));
    QCOMPARE(host.DialogTitles, QStringList(QStringLiteral("Chat Window Background")));
    QCOMPARE(shownResult, QStringLiteral("red 166, green 166, blue 167"));
    if (!kept) {
        // Everything as it was before the dialog.
        QCOMPARE(chatWindowBackOf(frm, host), TChatWindowBack());
        QVERIFY(!slotData(frm, 1, TSlotModel::HardToReadRole).toBool());
        QCOMPARE(w.view()->WindowFill(), fillBefore);
        QCOMPARE(listOf(frm)->Color(), listBefore);
        return;
    }
    QCOMPARE(chatWindowBackOf(frm, host), (TChatWindowBack{0x00FFFFFF, 50}));
    QCOMPARE(modelOf(frm).ReadingBack(), TColor(0x00A7A6A6));
    QVERIFY(slotData(frm, 1, TSlotModel::HardToReadRole).toBool());
    QVERIFY(slotData(frm, 1, Qt::ToolTipRole).toString().contains(QStringLiteral("in the game's chat window")));
    QCOMPARE(w.view()->WindowFill(), QColor(255, 255, 255, 128));
    QCOMPARE(listOf(frm)->Color(), TColor(0x00A7A6A6));
}

void TestChatView::chatBackgroundColorTried_data()
{
    QTest::addColumn<bool>("chosen"); // the colour dialog's answer: the colour tried, or Cancel
    QTest::newRow("color chosen") << true;
    QTest::newRow("color dialog cancelled") << false;
}

void TestChatView::chatBackgroundColorTried()
{
    // A colour pointed at in the colour dialog already shows in the marks; Cancel there puts
    // the chat window's colour back, while the background dialog stays open.
    QFETCH(bool, chosen);
    TWindow w;
    TfrmMain &frm = *w.frm;
    documentOf(frm).ChangeSlotColor(1, 0x00808080);
    TScriptedModalHost host;
    const QColor white(255, 255, 255);
    host.ColorsTried = {white};
    host.ColorAnswers = {chosen ? std::optional<QColor>(white) : std::nullopt};
    bool markedWhileTried = false;
    host.WhileColorOffered = [&](const QColor &) {
        markedWhileTried = slotData(frm, 1, TSlotModel::HardToReadRole).toBool();
    };
    bool markedAfter = true;
    host.DialogScripts.push_back([&](QDialog &dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnColor")), Qt::LeftButton);
        markedAfter = slotData(frm, 1, TSlotModel::HardToReadRole).toBool();
        return int(QDialog::Accepted);
    });
    actionOf(frm, "mnoChatBackground")->trigger();
    QVERIFY(host.Unexpected.isEmpty());
    QVERIFY2(markedWhileTried, "the mark follows the colour pointed at");
    QCOMPARE(markedAfter, chosen);
    QCOMPARE(chatWindowBackOf(frm, host).Color, chosen ? TColor(0x00FFFFFF) : TChatWindowBack::DefaultColor);
    QCOMPARE(slotData(frm, 1, TSlotModel::HardToReadRole).toBool(), chosen);
}

void TestChatView::chatBackgroundKeepsItsSize_data()
{
    QTest::addColumn<int>("pixelHeight"); // 0: the dialog's own font
    QTest::newRow("its own font") << 0;
    QTest::newRow("a large font") << 20;
}

void TestChatView::chatBackgroundKeepsItsSize()
{
    // Whatever digits the values have, the dialog keeps its size and shows them whole.
    QFETCH(int, pixelHeight);
    TScriptedModalHost host;
    host.ColorAnswers = {QColor(255, 255, 255), QColor(0, 0, 0)};
    TfrmChatBackground dialog(TChatWindowBack{0x00000000, 100});
    if (pixelHeight > 0) {
        QFont f = dialog.font();
        f.setPixelSize(pixelHeight);
        dialog.setFont(f);
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *color = dialog.findChild<QPushButton *>(QStringLiteral("btnColor"));
    auto *opacity = dialog.findChild<QSlider *>(QStringLiteral("sldOpacity"));
    auto *result = dialog.findChild<QLabel *>(QStringLiteral("lblResultText"));
    auto *percent = dialog.findChild<QLabel *>(QStringLiteral("lblOpacity"));
    QVERIFY(color && opacity && result && percent);
    const auto shownWhole = [](const QLabel *label) {
        return label->width() >= label->fontMetrics().horizontalAdvance(label->text());
    };
    // The layout's answer to a changed text, once the events are handled.
    const auto settledSize = [&dialog] {
        QCoreApplication::processEvents();
        dialog.layout()->activate();
        return dialog.size();
    };
    QCOMPARE(result->text(), QStringLiteral("red 0, green 0, blue 0"));
    QVERIFY(shownWhole(result) && shownWhole(percent));
    const QSize size = dialog.size();

    QTest::mouseClick(color, Qt::LeftButton); // white, still solid
    QCOMPARE(result->text(), QStringLiteral("red 255, green 255, blue 255"));
    QCOMPARE(settledSize(), size);
    QVERIFY(shownWhole(result) && shownWhole(percent));

    opacity->setValue(8);
    QCOMPARE(settledSize(), size);
    QVERIFY(shownWhole(result) && shownWhole(percent));

    QTest::mouseClick(color, Qt::LeftButton); // black again, nearly clear
    opacity->setValue(0);
    QCOMPARE(settledSize(), size);
    QVERIFY(shownWhole(result) && shownWhole(percent));
}

void TestChatView::colorVisionShown()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    documentOf(frm).ChangeSlotColor(1, 0x000000FF); // red
    listOf(frm)->SetItemIndex(0);
    actionOf(frm, "BkgImage")->trigger();
    const QRgb red = qRgb(255, 0, 0);
    const QColor seen = ToQColor(ColorVision::Simulate(0x000000FF, TColorVision::Deuteranopia));
    auto listImage = [&] {
        listOf(frm)->clearFocus();
        return grabImage(listOf(frm)->viewport());
    };
    QVERIFY(countPixels(listImage(), QRect(0, 0, listOf(frm)->viewport()->width(), 16), red, 24) > 5);

    QAction *deut = actionOf(frm, "mnoVisionDeuteranopia");
    deut->trigger();
    QVERIFY(deut->isChecked());
    QCOMPARE(visionOf(frm), TColorVision::Deuteranopia);
    // The list, the example, the picture, the pane and the chat view.
    QImage image = listImage();
    QCOMPARE(countPixels(image, QRect(0, 0, image.width(), 16), red, 24), 0);
    QVERIFY(countPixels(image, QRect(0, 0, image.width(), 16), seen.rgb(), 24) > 5);
    QCOMPARE(exampleOf(frm)->FontColor(), FromQColor(seen));
    QCOMPARE(pictureOf(frm)->ColorVision(), TColorVision::Deuteranopia);
    QCOMPARE(paneOf(frm)->Color(), ColorVision::Simulate(TfrmMain::LightBackColor, TColorVision::Deuteranopia));
    actionOf(frm, "mnoChatView")->trigger();
    const QRect line = w.view()->LineRect(1);
    QCOMPARE(countPixels(w.grab(), line, red, 24), 0);
    QVERIFY(countPixels(w.grab(), line, seen.rgb(), 24) > 5);
    // The stored colours and the verdicts stay what they are.
    QCOMPARE(slotColorOf(frm, 1), TColor(0x000000FF));

    actionOf(frm, "mnoVisionNormal")->trigger();
    QVERIFY(countPixels(w.grab(), line, red, 24) > 5);
    QCOMPARE(pictureOf(frm)->ColorVision(), TColorVision::Normal);
}

QTEST_MAIN(TestChatView)
#include "tst_chatview.moc"
