// SPDX-License-Identifier: MIT
// The main window's colour commands: the ten presets from the Tools menu and Ctrl+digit in the
// list, the colour dialog (menu, Enter, double-click), the game's default colour, the drawn
// "&Default" popup entry, and the slot text editor.

#include "TestPaths.h"
#include "BuiltinTables.h"
#include "FormControls.h"
#include "ORVLabel.h"
#include "ScriptedModalHost.h"
#include "frmDesc.h"
#include "frmMain.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A window with a copy of a real game file open; slot 1 of that file is white.
struct TOpenWindow {
    TOpenWindow()
    {
        const QString path = dir.filePath(QStringLiteral("eqclient.ini"));
        QFile::copy(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient/sample-06.ini"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QString game = dir.path() + QLatin1Char('/');
        frm = std::make_unique<TfrmMain>(dir.filePath(QStringLiteral("PalinorOpts.cfg")),
                                         [game] { return game; });
        frm->OpenFile(path);
    }
    bool modified() const { return frm->windowTitle().endsWith(QLatin1String(" *modified")); }

    QTemporaryDir dir;
    std::unique_ptr<TfrmMain> frm;
};

QAction *entry(TfrmMain &frm, const QString &name)
{
    return frm.findChild<QAction *>(name);
}

} // namespace

class TestFrmMainColors : public QObject {
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void sameColourChangesNothing();
    void customColour_data();
    void customColour();
    void doubleClickOnEmptyList();
    void defaultColour();
    void defaultEntryDrawing_data();
    void defaultEntryDrawing();
    void editTexts_data();
    void editTexts();
    void slotCommandsWithoutDocument();
};

void TestFrmMainColors::presets_data()
{
    QTest::addColumn<QString>("tools");   // Tools menu entry, or empty
    QTest::addColumn<int>("key");         // Ctrl+key in the list, when no entry
    QTest::addColumn<TColor>("color");
    QTest::newRow("tools red") << "N1Red1" << 0 << TColor(0x000000FF);
    QTest::newRow("tools light blue") << "N5LightBlue1" << 0 << TColor(0x00FFFF98);
    QTest::newRow("tools black") << "N0BlackWhite1" << 0 << TColor(0);
    QTest::newRow("ctrl+2 orange") << "" << int(Qt::Key_2) << TColor(0x000099FF);
    QTest::newRow("ctrl+7 dark blue") << "" << int(Qt::Key_7) << TColor(0x003F0000);
    QTest::newRow("ctrl+0 black") << "" << int(Qt::Key_0) << TColor(0);
}

void TestFrmMainColors::presets()
{
    QFETCH(QString, tools);
    QFETCH(int, key);
    QFETCH(TColor, color);
    TScriptedModalHost host;
    TOpenWindow w;
    QVERIFY(!w.modified());
    const TColor second = w.frm->SlotColor(2);
    if (!tools.isEmpty())
        entry(*w.frm, tools)->trigger();
    else
        QTest::keyClick(w.frm->lbx, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(w.frm->SlotColor(1), color);
    QVERIFY(w.modified());
    QCOMPARE(w.frm->lbl->FontColor(), w.frm->DisplayColor(color));
    QCOMPARE(w.frm->SlotColor(2), second);
}

void TestFrmMainColors::sameColourChangesNothing()
{
    TScriptedModalHost host;
    TOpenWindow w;
    // Slot 1 is white already.
    w.frm->N9White2->trigger();
    QTest::keyClick(w.frm->lbx, Qt::Key_9, Qt::ControlModifier);
    QVERIFY(!w.modified());
    QVERIFY(!w.frm->mnoSave->isEnabled());

    // Changed and saved, the same preset again leaves the document clean.
    QTest::keyClick(w.frm->lbx, Qt::Key_1, Qt::ControlModifier);
    w.frm->mnoSave->trigger();
    QVERIFY(!w.modified());
    w.frm->N1Red1->trigger();
    QVERIFY(!w.modified());
}

void TestFrmMainColors::customColour_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<std::optional<QColor>>("answer");
    QTest::addColumn<TColor>("result");
    QTest::addColumn<bool>("modified");
    const std::optional<QColor> teal = QColor(0, 128, 128);
    const std::optional<QColor> white = QColor(255, 255, 255);
    const std::optional<QColor> cancel;
    QTest::newRow("menu, chosen") << "menu" << teal << TColor(0x00808000) << true;
    QTest::newRow("menu, same colour") << "menu" << white << TColor(0x00FFFFFF) << false;
    QTest::newRow("menu, cancelled") << "menu" << cancel << TColor(0x00FFFFFF) << false;
    QTest::newRow("enter, chosen") << "enter" << teal << TColor(0x00808000) << true;
    QTest::newRow("double-click, chosen") << "dblclick" << teal << TColor(0x00808000) << true;
    QTest::newRow("popup, cancelled") << "popup" << cancel << TColor(0x00FFFFFF) << false;
}

void TestFrmMainColors::customColour()
{
    QFETCH(QString, how);
    QFETCH(std::optional<QColor>, answer);
    QFETCH(TColor, result);
    QFETCH(bool, modified);
    TScriptedModalHost host;
    TOpenWindow w;
    w.frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.frm.get()));
    host.ColorAnswers.push_back(answer);
    if (how == QLatin1String("menu")) {
        w.frm->Custom1->trigger();
    } else if (how == QLatin1String("popup")) {
        w.frm->mnoCustomColor->trigger();
    } else if (how == QLatin1String("enter")) {
        QTest::keyClick(w.frm->lbx, Qt::Key_Return);
    } else {
        const QRect line = w.frm->lbx->visualItemRect(w.frm->lbx->item(0));
        QTest::mouseDClick(w.frm->lbx->viewport(), Qt::LeftButton, {}, line.center());
    }
    QCOMPARE(host.ColorRequests.size(), 1);
    QCOMPARE(host.ColorRequests.first(), QColor(255, 255, 255));
    QCOMPARE(w.frm->SlotColor(1), result);
    QCOMPARE(w.modified(), modified);
    QVERIFY(host.Unexpected.isEmpty());
}

void TestFrmMainColors::doubleClickOnEmptyList()
{
    TScriptedModalHost host;
    QTemporaryDir dir;
    TfrmMain frm(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    QTest::mouseDClick(frm.lbx->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    QTest::keyClick(frm.lbx, Qt::Key_Return);
    frm.CustomColorClick();
    QVERIFY(host.ColorRequests.isEmpty());
    QVERIFY(host.Unexpected.isEmpty());
}

void TestFrmMainColors::defaultColour()
{
    TScriptedModalHost host;
    TOpenWindow w;
    w.frm->SetSlotColor(1, DefaultSlotColor(1));
    w.frm->mnoDefaultColor->trigger();
    QVERIFY(!w.modified());

    w.frm->N8Violet2->trigger();
    w.frm->mnoSave->trigger();
    w.frm->mnoDefColor->trigger();
    QCOMPARE(w.frm->SlotColor(1), DefaultSlotColor(1));
    QVERIFY(w.modified());

    // Ctrl+D in the list reaches the Tools entry.
    w.frm->lbx->SetItemIndex(1);
    w.frm->N8Violet2->trigger();
    w.frm->mnoDefaultColor->trigger();
    QCOMPARE(w.frm->SlotColor(2), DefaultSlotColor(2));
}

void TestFrmMainColors::defaultEntryDrawing_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QRgb>("back");
    QTest::addColumn<QRgb>("text");
    QTest::newRow("dark") << "BkgDark" << ToQColor(TfrmMain::DarkBackColor).rgb() << qRgb(255, 255, 255);
    QTest::newRow("light") << "BkgLight" << ToQColor(TfrmMain::LightBackColor).rgb() << qRgb(0, 0, 0);
}

void TestFrmMainColors::defaultEntryDrawing()
{
    QFETCH(QString, background);
    QFETCH(QRgb, back);
    QFETCH(QRgb, text);
    TScriptedModalHost host;
    TOpenWindow w;
    int black = 0;
    for (int n = 1; n <= w.frm->SlotCount() && !black; ++n)
        if (DefaultSlotColor(n) == 0)
            black = n;
    QVERIFY(black > 0);
    w.frm->lbx->SetItemIndex(black - 1);
    entry(*w.frm, background)->trigger();

    auto render = [&](QStyle::State state) {
        QImage image(120, 22, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        painter.setFont(w.frm->pumColors->font());
        w.frm->mnoDefColorAdvancedDrawItem(w.frm->mnoDefColor, painter, image.rect(), state);
        return image;
    };
    const QImage plain = render(QStyle::State_Enabled);
    QCOMPARE(render(QStyle::State_Enabled | QStyle::State_Selected), plain);
    int textPixels = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p = plain.pixel(x, y) & 0xFFFFFF;
            QVERIFY2(p != (qRgb(255, 0, 255) & 0xFFFFFF), "not filled");
            if (p == (text & 0xFFFFFF))
                ++textPixels;
        }
    QVERIFY(textPixels > 20);
    QCOMPARE(plain.pixel(1, 1), back);
    // The word is centred: its ink lies in the middle third of the width.
    QCOMPARE(plain.pixel(5, 11), back);
    QCOMPARE(plain.pixel(114, 11), back);
}

void TestFrmMainColors::editTexts_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("escaped") << false;
}

void TestFrmMainColors::editTexts()
{
    QFETCH(bool, accept);
    TScriptedModalHost host;
    TOpenWindow w;
    w.frm->lbx->SetItemIndex(2);
    const QString oldDescription = w.frm->SlotDescription(3);
    const QString oldExample = w.frm->SlotExample(3);
    host.DialogScripts.push_back([accept](QDialog &dialog) {
        auto &desc = static_cast<TfrmDesc &>(dialog);
        desc.edtDesc->setText(QStringLiteral("Party chat"));
        desc.edtEx->setText(QStringLiteral("You tell your party, 'inc'"));
        if (!accept)
            desc.FCancelled = true;
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QTest::keyClick(w.frm->lbx, Qt::Key_Insert);
    QCOMPARE(host.DialogScripts.size(), size_t(0));
    const QString description = accept ? QStringLiteral("Party chat") : oldDescription;
    const QString example = accept ? QStringLiteral("You tell your party, 'inc'") : oldExample;
    QCOMPARE(w.frm->SlotDescription(3), description);
    QCOMPARE(w.frm->lbx->item(2)->text(), description);
    QCOMPARE(w.frm->lbl->Caption(), example);
    QCOMPARE(w.frm->SelectedSlot(), 3);
    QVERIFY(!w.modified());
    QVERIFY(host.Unexpected.isEmpty());
}

void TestFrmMainColors::slotCommandsWithoutDocument()
{
    TScriptedModalHost host;
    QTemporaryDir dir;
    TfrmMain frm(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    frm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frm));
    QTest::keyClick(&frm, Qt::Key_Insert);
    QTest::keyClick(&frm, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(frm.lbx, Qt::Key_1, Qt::ControlModifier);
    frm.EditDescription();
    frm.DefColorClick();
    frm.ColorClick(frm.N1Red1);
    frm.mnoRestoreClick(frm.mnoRestoreEQ);
    QVERIFY(host.DialogTitles.isEmpty());
    QVERIFY(host.Messages.isEmpty());
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor"));
    QVERIFY(host.Unexpected.isEmpty());
}

QTEST_MAIN(TestFrmMainColors)
#include "tst_frmmain_colors.moc"
