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
#include "frmMain.h"

#include <QLabel>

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

struct TWindow {
    explicit TWindow(int count = 40)
    {
        optionsPath = dir.filePath(QStringLiteral("PalinorOpts.cfg"));
        frm = std::make_unique<TfrmMain>(optionsPath, [] { return QString(); });
        QList<QPair<QString, QString>> texts;
        for (int n = 1; n <= count; ++n)
            texts.append({DefaultSlotDescription(n), DefaultSlotExample(n)});
        frm->SlotTable().Rebuild(count, texts);
        for (int n = 1; n <= count; ++n)
            frm->SetSlotColor(n, 0x00FFFFFF);
        frm->FillList();
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
    }
    TChatView *view() const { return frm->ChatView(); }
    QImage grab() const
    {
        QImage image = view()->viewport()->grab().toImage();
        image.setDevicePixelRatio(1);
        return image;
    }

    QTemporaryDir dir;
    QString optionsPath;
    std::unique_ptr<TfrmMain> frm;
};

// Pixels near a colour (each channel within 24): the cores of smoothed glyphs.
int countNear(const QImage &image, const QRect &rect, QRgb colour)
{
    int count = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(colour)) <= 24 && qAbs(qGreen(p) - qGreen(colour)) <= 24
                && qAbs(qBlue(p) - qBlue(colour)) <= 24)
                ++count;
        }
    return count;
}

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
    void colorVisionShown();
};

Q_DECLARE_METATYPE(TColorVision)

void TestChatView::toggles()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    QVERIFY(!w.view()->isVisible());
    QVERIFY(frm.lbl->isVisible());
    QTest::keyClick(&frm, Qt::Key_F7);
    QVERIFY(w.view()->isVisible());
    QVERIFY(!frm.lbl->isVisible());
    QVERIFY(!frm.lblSlotInfo->isVisible());
    // It covers the pane's inner area and follows its size.
    QCOMPARE(w.view()->geometry(), frm.pnl->Client()->rect());
    frm.resize(frm.width() + 60, frm.height() + 40);
    QTRY_COMPARE(w.view()->geometry(), frm.pnl->Client()->rect());
    QTest::keyClick(&frm, Qt::Key_F7, Qt::ShiftModifier);
    QVERIFY(!w.view()->GameWindow());
    QTest::keyClick(&frm, Qt::Key_F7);
    QVERIFY(!w.view()->isVisible());
    QVERIFY(frm.lbl->isVisible());
    QVERIFY(frm.lblSlotInfo->isVisible());
}

void TestChatView::followsColourChanges()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    frm.mnoChatView->trigger();
    frm.lbx->SetItemIndex(2);
    const QRect line = w.view()->LineRect(3);
    QVERIFY(line.isValid());
    QCOMPARE(countNear(w.grab(), line, qRgb(255, 0, 0)), 0);
    TPaintCounter counter(w.view()->viewport());
    frm.N1Red1->trigger(); // Tools > Select Color > Red on slot 3
    QCOMPARE(frm.SlotColor(3), TColor(0x000000FF));
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(countNear(w.grab(), line, qRgb(255, 0, 0)) > 5);
    // A palette restore reaches it too.
    counter.paints = 0;
    frm.Document().ChangeSlotColor(3, 0x0000FF00);
    frm.RepaintList();
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY(countNear(w.grab(), line, qRgb(0, 255, 0)) > 5);
}

void TestChatView::clickAndKeysSelect()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    frm.mnoChatView->trigger();
    QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, {}, w.view()->LineRect(5).center());
    QCOMPARE(frm.lbx->ItemIndex(), 4);
    QCOMPARE(frm.SelectedSlot(), 5);
    QVERIFY(w.view()->hasFocus());
    QTest::keyClick(w.view(), Qt::Key_Down);
    QCOMPARE(frm.SelectedSlot(), 6);
    QTest::keyClick(w.view(), Qt::Key_End);
    QCOMPARE(frm.SelectedSlot(), 40);
    // The last line was scrolled into view.
    QVERIFY(w.view()->viewport()->rect().contains(w.view()->LineRect(40)));
    QTest::keyClick(w.view(), Qt::Key_Home);
    QCOMPARE(frm.SelectedSlot(), 1);
    QCOMPARE(w.view()->verticalScrollBar()->value(), 0);
    // A click below the last line selects nothing new.
    frm.SetSlotColor(1, 0x00FFFFFF);
    TWindow few(2);
    few.frm->mnoChatView->trigger();
    few.frm->lbx->SetItemIndex(1);
    QTest::mouseClick(few.view()->viewport(), Qt::LeftButton, {},
                      few.view()->LineRect(2).center() + QPoint(0, 60));
    QCOMPARE(few.frm->SelectedSlot(), 2);
}

void TestChatView::listSelectionShowsInView()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    frm.mnoChatView->trigger();
    QTest::keyClick(frm.lbx, Qt::Key_End);
    QCOMPARE(w.view()->CurrentSlot(), 40);
    QVERIFY(w.view()->viewport()->rect().contains(w.view()->LineRect(40)));
}

void TestChatView::currentSlotNotifies()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    frm.mnoChatView->trigger();
    QSignalSpy spy(w.view(), &TChatView::CurrentSlotChanged);
    QTest::keyClick(frm.lbx, Qt::Key_End);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).toInt(), 40);
    QCOMPARE(w.view()->property("CurrentSlot").toInt(), 40);
    // Fewer lines than the current slot: it is dropped, and that is told too.
    spy.clear();
    frm.SlotTable().Rebuild(3, {{"a", "b"}, {"c", "d"}, {"e", "f"}});
    w.view()->Refresh();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 0);
    QCOMPARE(w.view()->CurrentSlot(), 0);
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
    frm.BkgDark->trigger();
    frm.mnoChatView->trigger();
    if (!gameWindow)
        frm.mnoChatGameWindow->trigger();
    QCOMPARE(w.view()->GameWindow(), gameWindow);
    // A black slot: the list shows it white on the dark background, the chat view black as the
    // game does.
    frm.SetSlotColor(1, 0);
    frm.lbx->SetItemIndex(3);
    frm.RepaintList();
    const QImage image = w.grab();
    const QRect line = w.view()->LineRect(1);
    QCOMPARE(countNear(image, line, qRgb(255, 255, 255)), 0);
    if (!gameWindow)
        QVERIFY(countNear(image, line, qRgb(0, 0, 0)) > 5);
    QVERIFY(frm.SlotLine(1).HardToRead);
    // Between the lines and the pane's edge: the game window's near-black, or the dark colour.
    const QRgb gap = image.pixel(line.left() - 2, line.bottom() + 40) & 0xFFFFFF;
    const QRgb dark = ToQColor(TfrmMain::DarkBackColor).rgb() & 0xFFFFFF;
    if (gameWindow) {
        QVERIFY(gap != dark);
        QVERIFY(qGray(gap) < 20);
    } else {
        QCOMPARE(gap, dark);
    }
    // Readability is judged in the game's chat window either way.
    QCOMPARE(frm.ReadingBackColor(), TChatView::GameChatBackColor);
    QVERIFY(frm.SlotLine(1).ToolTip.contains(QStringLiteral("in the game's chat window")));
}

void TestChatView::settingsKept()
{
    QTemporaryDir dir;
    const QString options = dir.filePath(QStringLiteral("PalinorOpts.cfg"));
    {
        TfrmMain frm(options, [] { return QString(); });
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        frm.mnoChatView->trigger();
        frm.mnoChatGameWindow->trigger();
        // The list starts on the chat window's background; the preview's is one entry away.
        QCOMPARE(frm.lbx->Color(), TChatView::GameChatBackColor);
        frm.BkgLight->trigger();
        frm.mnoListPreviewBack->trigger();
        QCOMPARE(frm.lbx->Color(), TfrmMain::LightBackColor);
        frm.close();
    }
    const palinor::TProfileFile ini(options);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ChatView"), -1), 1);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ChatGameWindow"), -1), 0);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ListOnPreviewBackground"), -1), 1);
    TfrmMain again(options, [] { return QString(); });
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(again.mnoChatView->isChecked());
    QVERIFY(again.ChatView()->isVisible());
    QVERIFY(!again.ChatView()->GameWindow());
    QVERIFY(again.mnoListPreviewBack->isChecked());
    QCOMPARE(again.lbx->Color(), TfrmMain::LightBackColor);
    // The background commands keep the list on the preview's background.
    again.BkgDark->trigger();
    QCOMPARE(again.lbx->Color(), TfrmMain::DarkBackColor);
    again.mnoListPreviewBack->trigger();
    QCOMPARE(again.lbx->Color(), TChatView::GameChatBackColor);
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
        QCOMPARE(frm.ChatWindowBack().Color, color);
        QCOMPARE(frm.ChatWindowBack().Opacity, opacity);
        QCOMPARE(frm.ColorVision(), vision);
        QVERIFY(frm.mnoVisions.at(ColorVision::Index(vision))->isChecked());
        QCOMPARE(frm.mnoListPreviewBack->isChecked(), previewBack);
        QCOMPARE(frm.ReadingBackColor(), (TChatWindowBack{color, opacity}.Reference()));
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        frm.close();
    }
    // Written back as used.
    const palinor::TProfileFile ini(options);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ChatBackColor"), -2), int(color));
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ChatOpacity"), -2), opacity);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Config"), QStringLiteral("ColorVision"), -2), ColorVision::Index(vision));
}

void TestChatView::chatBackgroundDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestChatView::chatBackgroundDialog()
{
    QFETCH(bool, accept);
    TWindow w;
    TfrmMain &frm = *w.frm;
    frm.mnoChatView->trigger();
    frm.SetSlotColor(1, 0x00808080); // grey: readable on the dark window, not on a light one
    frm.RepaintList();
    QVERIFY(!frm.SlotLine(1).HardToRead);
    TScriptedModalHost host;
    host.ColorAnswers = {QColor(255, 255, 255)};
    QString shownResult;
    host.DialogScripts.push_back([&](QDialog &dialog) {
        auto *form = qobject_cast<TfrmChatBackground *>(&dialog);
        if (!form)
            return int(QDialog::Rejected);
        // The dialog opens with the window's values and shows what text is read on.
        if (form->sldOpacity->value() != 88 || form->lblResultText->text() != QStringLiteral("red 18, green 18, blue 20"))
            return int(QDialog::Rejected);
        QTest::mouseClick(form->btnColor, Qt::LeftButton);
        form->sldOpacity->setValue(50);
        shownResult = form->lblResultText->text();
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
    frm.mnoChatBackground->trigger();
    QVERIFY(host.Unexpected.isEmpty());
    QCOMPARE(host.DialogTitles, QStringList(QStringLiteral("Chat Window Background")));
    QCOMPARE(shownResult, QStringLiteral("red 166, green 166, blue 167"));
    if (!accept) {
        QCOMPARE(frm.ChatWindowBack(), TChatWindowBack());
        QVERIFY(!frm.SlotLine(1).HardToRead);
        return;
    }
    QCOMPARE(frm.ChatWindowBack(), (TChatWindowBack{0x00FFFFFF, 50}));
    QCOMPARE(frm.ReadingBackColor(), TColor(0x00A7A6A6));
    // The marks follow at once; the chat view and the list draw the new window.
    QVERIFY(frm.SlotLine(1).HardToRead);
    QVERIFY(frm.SlotLine(1).ToolTip.contains(QStringLiteral("in the game's chat window")));
    QCOMPARE(w.view()->WindowFill(), QColor(255, 255, 255, 128));
    QCOMPARE(frm.lbx->Color(), TColor(0x00A7A6A6));
}

void TestChatView::colorVisionShown()
{
    TWindow w;
    TfrmMain &frm = *w.frm;
    frm.SetSlotColor(1, 0x000000FF); // red
    frm.lbx->SetItemIndex(0);
    frm.BkgImage->trigger();
    const QRgb red = qRgb(255, 0, 0);
    const QColor seen = ToQColor(ColorVision::Simulate(0x000000FF, TColorVision::Deuteranopia));
    auto listImage = [&] {
        frm.lbx->clearFocus();
        QImage image = frm.lbx->viewport()->grab().toImage();
        image.setDevicePixelRatio(1);
        return image;
    };
    QVERIFY(countNear(listImage(), QRect(0, 0, frm.lbx->viewport()->width(), 16), red) > 5);

    QAction *deut = frm.mnoVisions.at(ColorVision::Index(TColorVision::Deuteranopia));
    deut->trigger();
    QVERIFY(deut->isChecked());
    QCOMPARE(frm.ColorVision(), TColorVision::Deuteranopia);
    // The list, the example, the picture, the pane and the chat view.
    QImage image = listImage();
    QCOMPARE(countNear(image, QRect(0, 0, image.width(), 16), red), 0);
    QVERIFY(countNear(image, QRect(0, 0, image.width(), 16), seen.rgb()) > 5);
    QCOMPARE(frm.lbl->FontColor(), FromQColor(seen));
    QCOMPARE(frm.img->ColorVision(), TColorVision::Deuteranopia);
    QCOMPARE(frm.pnl->Color(), ColorVision::Simulate(TfrmMain::LightBackColor, TColorVision::Deuteranopia));
    frm.mnoChatView->trigger();
    const QRect line = w.view()->LineRect(1);
    QCOMPARE(countNear(w.grab(), line, red), 0);
    QVERIFY(countNear(w.grab(), line, seen.rgb()) > 5);
    // The stored colours and the verdicts stay what they are.
    QCOMPARE(frm.SlotColor(1), TColor(0x000000FF));

    frm.mnoVisions.first()->trigger();
    QVERIFY(countNear(w.grab(), line, red) > 5);
    QCOMPARE(frm.img->ColorVision(), TColorVision::Normal);
}

QTEST_MAIN(TestChatView)
#include "tst_chatview.moc"
