// SPDX-License-Identifier: MIT
#include "SchemesDialog.h"

#include "BuiltinSchemes.h"
#include "BuiltinTables.h"
#include "ChatView.h"
#include "ColorDocument.h"
#include "FormControls.h"
#include "MessageBoxes.h"
#include "ModalHost.h"
#include "SchemeLibrary.h"
#include "SlotLine.h"

#include <QDialogButtonBox>
#include <QMap>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Where a scheme item keeps its index in FSchemes, and its id (for finding it again).
constexpr int kIndexRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;
// Marks the headings of the list.
constexpr int kHeadingRole = Qt::UserRole + 2;

// An empty picture before a scheme's name: the schemes stand indented under their heading.
QIcon indent()
{
    // The pixmap is transparent but not empty, so the icon still takes up its 8 pixels before the
    // name; a null icon would leave the text at the heading's edge.
    QPixmap blank(8, 8);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

// The size the window opens at, within the screen's free area.
constexpr QSize kPreferredSize(1000, 620);

QFont boldened(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

// Scheme ids carry their source as a prefix ("palette:", "builtin:" or "mine:"), so equal names
// from different sources stay apart: a player's scheme called "eq-nov-2000" has the id
// "mine:eq-nov-2000" and does not clash with this palette.
const QString TSchemesDialog::EQNov2000Id = QStringLiteral("palette:eq-nov-2000");
const QString TSchemesDialog::TarvsPicksId = QStringLiteral("palette:tarvs-picks");

QString TSchemesDialog::BuiltinId(const QString &builtinId)
{
    return QStringLiteral("builtin:") + builtinId;
}

// The prefix must stay in front and the name unchanged behind it: EnsureLoaded gets the library
// name back by cutting off as many characters as MineId gives for an empty name, which is 5 for
// "mine:".
QString TSchemesDialog::MineId(const QString &name)
{
    return QStringLiteral("mine:") + name;
}

// The order of the steps matters. The preview is loaded before CreateControls hands its model to
// the chat view, the controls and their connections exist before FillList fills the list, and only
// then is a scheme made current, which shows it through the list's signal.
TSchemesDialog::TSchemesDialog(const TSlotTable &table, const TChatWindowBack &chatWindow,
                               TSchemeLibrary &library, QWidget *parent)
    : QDialog(parent)
    , FFileSlots(table)
    , FChatWindow(chatWindow)
    , FLibrary(library)
{
    setObjectName(QStringLiteral("dlgSchemes"));
    setWindowTitle(tr("Color Schemes"));
    QList<TColor> colors;
    QList<QPair<QString, QString>> texts;
    // Slots count from 1 but both lists from 0, so slot n ends up at index n - 1.
    for (int n = 1; n <= table.SlotCount(); ++n) {
        colors << table.SlotColor(n);
        texts << qMakePair(table.SlotDescription(n), table.SlotExample(n));
    }
    FPreview.Load(colors, texts);
    // The same reference color goes to the model here, to the chat view in CreatePreview and to
    // the judging in ShowVerdict, so the preview and the verdict rest on one background.
    FPreview.Model().SetReadingBack(FChatWindow.Reference());
    CreateControls();
    FillList();
    // The first scheme is shown at once; the list has the focus, so the arrow keys go through
    // the schemes and Enter applies.
    for (QTreeWidgetItemIterator it(treSchemes); *it; ++it)
        if ((*it)->data(0, kIndexRole).isValid()) {
            // Only scheme items have an index, so the valid one found first skips the heading
            // above it.
            treSchemes->setCurrentItem(*it);
            break;
        }
    ShowChosen();
    treSchemes->setFocus();
    // The preferred size is cut to the free area less a margin of 40 by 60, then raised to what
    // the layout needs at least. A free area of 1024 x 768 leaves 984 x 708, so the window opens
    // at 984 x 620 unless the minimum is larger. Without a screen the preferred size stands.
    QSize size = kPreferredSize;
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size.expandedTo(minimumSizeHint()));
}

// The chat view is a child widget, deleted by the QWidget base destructor, which runs after the
// members, FPreview with its model among them, are destroyed. Without this step the view would
// still point at a model that is gone.
TSchemesDialog::~TSchemesDialog()
{
    // The view lets go of the model, which goes before it.
    chvPreview->setModel(nullptr);
}

// Creates the controls, lays them out and connects them last. From then on a change of the current
// item or of the "Show Current Colors" button runs ShowChosen, which is why FillList has to
// silence the list while it rebuilds it.
void TSchemesDialog::CreateControls()
{
    treSchemes = new QTreeWidget(this);
    treSchemes->setObjectName(QStringLiteral("treSchemes"));
    treSchemes->setHeaderHidden(true);
    treSchemes->setRootIsDecorated(false);
    treSchemes->setItemsExpandable(false);
    treSchemes->setSelectionMode(QAbstractItemView::SingleSelection);
    treSchemes->setMinimumWidth(190);
    treSchemes->setMaximumWidth(260);
    treSchemes->setAccessibleName(tr("Schemes"));
    auto *lblSchemes = new QLabel(tr("&Schemes:"), this);
    lblSchemes->setObjectName(QStringLiteral("lblSchemes"));
    lblSchemes->setBuddy(treSchemes);

    auto *lblPreview = new QLabel(tr("In the game's chat window:"), this);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    QWidget *preview = CreatePreview();
    btnShowCurrent = new QPushButton(tr("Show &Current Colors"), this);
    btnShowCurrent->setObjectName(QStringLiteral("btnShowCurrent"));
    btnShowCurrent->setCheckable(true);
    // Buttons in a dialog are auto-default unless told otherwise and take the Enter key while they
    // have the focus. With that off here and on Rename and Delete, Enter stays with Apply.
    btnShowCurrent->setAutoDefault(false);
    btnShowCurrent->setToolTip(tr("Shows your file's colors in the preview while pressed"));

    lblVerdict = new QLabel(this);
    lblVerdict->setObjectName(QStringLiteral("lblVerdict"));
    lblVerdict->setWordWrap(true);
    treVerdict = new QTreeWidget(this);
    treVerdict->setObjectName(QStringLiteral("treVerdict"));
    treVerdict->setHeaderHidden(true);
    treVerdict->setSelectionMode(QAbstractItemView::NoSelection);
    treVerdict->setMinimumWidth(220);
    treVerdict->setMaximumWidth(320);
    treVerdict->setAccessibleName(tr("Verdict"));
    // Long lines scroll sideways rather than being cut short.
    treVerdict->header()->setStretchLastSection(false);
    treVerdict->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    btnRename = new QPushButton(tr("&Rename..."), this);
    btnRename->setObjectName(QStringLiteral("btnRename"));
    btnRename->setAutoDefault(false);
    btnDelete = new QPushButton(tr("&Delete..."), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnDelete->setAutoDefault(false);
    bbxButtons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    bbxButtons->setObjectName(QStringLiteral("bbxButtons"));
    // An Apply button has the apply role, for which the button box emits neither accepted nor
    // rejected. Its click is therefore connected to accept() directly, while Cancel goes through
    // rejected.
    btnApply = bbxButtons->button(QDialogButtonBox::Apply);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    btnApply->setDefault(true);
    bbxButtons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));

    auto *left = new QVBoxLayout;
    left->addWidget(lblSchemes);
    left->addWidget(treSchemes, 1);
    auto *middle = new QVBoxLayout;
    middle->addWidget(lblPreview);
    middle->addWidget(preview, 1);
    middle->addWidget(btnShowCurrent, 0, Qt::AlignLeft);
    auto *right = new QVBoxLayout;
    right->addWidget(lblVerdict);
    right->addWidget(treVerdict, 1);
    auto *body = new QHBoxLayout;
    // Only the middle column has a stretch factor, so width gained by enlarging the window goes to
    // the preview; the lists at the sides are held by their maximum widths.
    body->addLayout(left);
    body->addLayout(middle, 1);
    body->addLayout(right);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(btnRename);
    bottom->addWidget(btnDelete);
    bottom->addStretch(1);
    bottom->addWidget(bbxButtons);
    auto *root = new QVBoxLayout(this);
    root->addLayout(body, 1);
    root->addLayout(bottom);

    connect(treSchemes, &QTreeWidget::currentItemChanged, this, [this] { ShowChosen(); });
    // A double click applies only on a scheme item, not on a heading, and only while Apply is
    // enabled. Its first click has already made the item current, so ShowChosen has set the button
    // for this very scheme.
    connect(treSchemes, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item && item->data(0, kIndexRole).isValid() && btnApply->isEnabled())
            accept();
    });
    connect(btnShowCurrent, &QPushButton::toggled, this, [this] { ShowChosen(); });
    connect(btnRename, &QPushButton::clicked, this, &TSchemesDialog::RenameClick);
    connect(btnDelete, &QPushButton::clicked, this, &TSchemesDialog::DeleteClick);
    connect(btnApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbxButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QWidget *TSchemesDialog::CreatePreview()
{
    // The chat window over a typical scene of the game, as the main window's chat view shows it.
    wgtPreview = new QWidget(this);
    wgtPreview->setObjectName(QStringLiteral("wgtPreview"));
    wgtPreview->setAutoFillBackground(true);
    QPalette pal = wgtPreview->palette();
    pal.setColor(QPalette::Window, ToQColor(TChatWindowBack::SceneColor));
    wgtPreview->setPalette(pal);
    wgtPreview->setMinimumSize(340, 260);
    chvPreview = new TChatView(wgtPreview);
    chvPreview->setObjectName(QStringLiteral("chvPreview"));
    chvPreview->setFont(FormFont(12));
    chvPreview->setModel(&FPreview.Model());
    chvPreview->SetBackColor(TChatWindowBack::SceneColor);
    chvPreview->SetWindowFill(FChatWindow.Fill(), FChatWindow.Reference());
    chvPreview->SetGameWindow(true);
    return wgtPreview;
}

// Adds a heading and, below it, the schemes of one kind in their order in FSchemes. FSchemes must
// be filled before, since the items store positions in it.
void TSchemesDialog::AddGroup(const QString &title, TKind kind)
{
    // The list is flat: a heading is a disabled line (the keys and the mouse pass it by) drawn
    // in bold as plain text, and its schemes follow it, indented.
    auto *heading = new QTreeWidgetItem(treSchemes, {title});
    heading->setFlags(Qt::NoItemFlags);
    heading->setFont(0, boldened(treSchemes->font()));
    // An item without flags is drawn in the disabled, greyed color; the active text brush
    // overrides that, so the heading reads as normal text.
    heading->setForeground(0, treSchemes->palette().brush(QPalette::Active, QPalette::Text));
    heading->setData(0, kHeadingRole, true);
    bool any = false;
    for (qsizetype i = 0; i < FSchemes.size(); ++i) {
        if (FSchemes.at(i).Kind != kind)
            continue;
        auto *item = new QTreeWidgetItem(treSchemes, {FSchemes.at(i).Name});
        // The index is the position in FSchemes, not the line in the list, and holds only until
        // the next FillList. The id stored beside it outlasts a refill, so a scheme is found again
        // by its id.
        item->setData(0, kIndexRole, int(i));
        item->setData(0, kIdRole, FSchemes.at(i).Id);
        item->setIcon(0, indent());
        any = true;
    }
    if (!any) {
        // This line gets no index, so ChosenIndex treats it like a heading: no scheme.
        auto *none = new QTreeWidgetItem(treSchemes, {tr("None yet: use Schemes \u203A Save Colors as Scheme")});
        none->setFlags(Qt::NoItemFlags);
        none->setToolTip(0, none->text(0));
        none->setIcon(0, indent());
        QFont italic = treSchemes->font();
        italic.setItalic(true);
        none->setFont(0, italic);
    }
}

// Rebuilds FSchemes and the list together, since the items point into FSchemes by index. The
// current item is lost on the way, and the player's schemes are back to not loaded, so a caller
// has to choose a scheme and run ShowChosen afterwards.
void TSchemesDialog::FillList()
{
    const int slotCount = FFileSlots.SlotCount();
    FSchemes.clear();
    // The palettes hold colors for the built-in slots; the designed schemes for the game's
    // chat channels; a scheme of the player's for the slots it was saved with.
    const int paletteSlots = qMin(slotCount, kBuiltinSlotCount);
    // The flag says that the colors are already there: palettes and built-in schemes get theirs
    // right here, so EnsureLoaded never asks the library for them. The names are looked up in the
    // translation context of TColorDocument, not in that of this dialog.
    TScheme eq{TKind::Palette, EQNov2000Id, TColorDocument::tr("EQ Nov 15, 2000"), true, {}, {}};
    TScheme picks{TKind::Palette, TarvsPicksId, TColorDocument::tr("Tarv's Picks"), true, {}, {}};
    // The count is the smaller of the file's slots and the built-in ones. Slots of the file beyond
    // the built-in ones get no entry, and ShowChosen leaves them in the file's own color.
    for (int n = 1; n <= paletteSlots; ++n) {
        eq.Colors.append({n, DefaultSlotColor(n)});
        picks.Colors.append({n, PicksSlotColor(n)});
    }
    FSchemes << eq << picks;
    for (const Schemes::TBuiltinScheme &builtin : Schemes::BuiltinSchemes()) {
        TScheme s{TKind::Builtin, BuiltinId(builtin.Id), builtin.Name, true, {}, {}};
        // Bounded by both the file and the design, whose colors count from 0. With 40 slots in the
        // file and 30 colors in the design, slots 1 to 30 take indexes 0 to 29, and slots 31 to 40
        // get no entry.
        for (int n = 1; n <= qMin(slotCount, int(builtin.Design.Colors.size())); ++n)
            s.Colors.append({n, builtin.Design.Colors.at(n - 1)});
        FSchemes << s;
    }
    // Only the names are listed here; the colors are read when a scheme is first shown. One that
    // cannot be read thus appears in the list and tells its problem once it is chosen.
    for (const TSchemeLibrary::TEntry &entry : FLibrary.List())
        FSchemes << TScheme{TKind::Mine, MineId(entry.Name), entry.Name, false, {}, {}};

    // Clearing and refilling would otherwise report changes of the current item and run ShowChosen
    // while the list is half built.
    const QSignalBlocker quiet(treSchemes);
    treSchemes->clear();
    AddGroup(tr("Palettes"), TKind::Palette);
    AddGroup(tr("Built-in Schemes"), TKind::Builtin);
    AddGroup(tr("My Schemes"), TKind::Mine);
}

// Reads a player's scheme from the library the first time it is needed and returns whether its
// colors can be used. The result, good or bad, is kept in the scheme, so later calls only look at
// Problem.
bool TSchemesDialog::EnsureLoaded(TScheme &scheme)
{
    if (scheme.Loaded)
        return scheme.Problem.isEmpty();
    // Set before the reading, so a scheme that failed is not read again each time it is chosen;
    // only FillList, which makes new entries, gives it another try.
    scheme.Loaded = true;
    try {
        const QString name = scheme.Id.mid(MineId(QString()).size());
        // A scheme may have been saved from a file with other slots. Entries outside 1 to the slot
        // count are dropped, so ChosenColors names only slots that this file has: with 50 slots,
        // an entry for slot 51 is left out.
        for (const auto &[n, color] : FLibrary.Load(name))
            if (n >= 1 && n <= FFileSlots.SlotCount())
                scheme.Colors.append({n, color});
    } catch (const palinor::Exception &e) {
        // Colors taken over before the failure go as well, so a scheme is either loaded as a whole
        // or has none.
        scheme.Colors.clear();
        scheme.Problem = e.Message();
    }
    return scheme.Problem.isEmpty();
}

// Gives -1 when no item is current or the current one is a heading or the "None yet" line. Callers
// must test for it before they index FSchemes.
int TSchemesDialog::ChosenIndex() const
{
    const QTreeWidgetItem *item = treSchemes->currentItem();
    const QVariant index = item ? item->data(0, kIndexRole) : QVariant();
    return index.isValid() ? index.toInt() : -1;
}

bool TSchemesDialog::ChooseScheme(const QString &id)
{
    for (QTreeWidgetItemIterator it(treSchemes); *it; ++it)
        if ((*it)->data(0, kIdRole).toString() == id) {
            // Once the controls are connected, a new current item runs ShowChosen before this call
            // returns.
            treSchemes->setCurrentItem(*it);
            treSchemes->scrollToItem(*it);
            return true;
        }
    return false;
}

QString TSchemesDialog::ChosenId() const
{
    const int i = ChosenIndex();
    return i >= 0 ? FSchemes.at(i).Id : QString();
}

QString TSchemesDialog::ChosenName() const
{
    const int i = ChosenIndex();
    return i >= 0 ? FSchemes.at(i).Name : QString();
}

// Pairs of slot number and color, not a color for every slot: a slot the scheme does not cover is
// missing. The "Show Current Colors" button has no influence here, since it changes only the
// preview. A scheme that could not be read gives an empty list.
QList<QPair<int, TColor>> TSchemesDialog::ChosenColors() const
{
    const int i = ChosenIndex();
    return i >= 0 ? FSchemes.at(i).Colors : QList<QPair<int, TColor>>();
}

bool TSchemesDialog::ShowsCurrent() const
{
    return btnShowCurrent->isChecked();
}

// Brings the preview, the buttons and the verdict in line with the current item and the "Show
// Current Colors" button. It works from the state it finds, so it can be called again at any time.
void TSchemesDialog::ShowChosen()
{
    const int i = ChosenIndex();
    // The scheme is loaded even while the current colors are shown, because Apply depends on it.
    // The test of the index comes first and keeps -1 away from FSchemes.
    const bool loaded = i >= 0 && EnsureLoaded(FSchemes[i]);
    QMap<int, TColor> shown;
    // The file's colors form the base and the scheme is laid over them, so slots it does not cover
    // keep theirs. With red, green and blue in slots 1 to 3 and a scheme that has only yellow for
    // slot 2, the preview shows red, yellow and blue.
    for (int n = 1; n <= FFileSlots.SlotCount(); ++n)
        shown.insert(n, FFileSlots.SlotColor(n));
    // The check for the slot makes the scheme only replace colors; it cannot add a slot that the
    // file lacks.
    if (loaded && !ShowsCurrent())
        for (const auto &[n, color] : FSchemes.at(i).Colors)
            if (shown.contains(n))
                shown.insert(n, color);
    QList<QPair<int, TColor>> colors;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        colors.append({it.key(), it.value()});
    // Must come before ShowVerdict, which reads the colors back from the preview.
    FPreview.SetColors(colors);
    chvPreview->viewport()->update();

    // Depends on the kind alone, so a scheme of the player's that cannot be read can still be
    // renamed or deleted.
    const bool mine = i >= 0 && FSchemes.at(i).Kind == TKind::Mine;
    btnRename->setEnabled(mine);
    btnDelete->setEnabled(mine);
    btnApply->setEnabled(loaded);
    // By now the preview shows the file's colors and Apply is off. The old verdict list is
    // emptied, because it belongs to what was shown before.
    if (i >= 0 && !loaded) {
        treVerdict->clear();
        lblVerdict->setText(tr("This scheme cannot be shown: %1").arg(FSchemes.at(i).Problem));
        return;
    }
    ShowVerdict(ShowsCurrent() || i < 0 ? tr("Your current colors") : FSchemes.at(i).Name);
}

// Judges the colors the preview holds, not those of the scheme: slots that the scheme leaves alone
// count with the file's colors, just as the player sees them. The subject is only the title.
void TSchemesDialog::ShowVerdict(const QString &subject)
{
    QList<TColor> colors;
    for (int n = 1; n <= FPreview.SlotCount(); ++n)
        colors << FPreview.SlotColor(n);
    FVerdict = Schemes::Judge(colors, Schemes::AllVisions(), FChatWindow.Reference());
    const QStringList lines = Schemes::VerdictLines(FVerdict);
    // The label shows rich text, so a scheme name with "<" or "&" has to be escaped to appear as
    // typed. Both values go into one arg call, which fills the places in a single pass; a name
    // containing "%2" is thus left as it is. With no verdict lines, value(-1) gives an empty
    // string.
    lblVerdict->setText(QStringLiteral("<b>%1</b><br>%2")
                            .arg(subject.toHtmlEscaped(), lines.value(lines.size() - 1).toHtmlEscaped()));

    treVerdict->clear();
    const auto slotName = [this](int n) { return SlotReference(n, FPreview.SlotDescription(n)); };
    auto *hard = new QTreeWidgetItem(treVerdict);
    const qsizetype hardCount = FVerdict.HardToRead.size();
    hard->setText(0,
                  hardCount == 0       ? tr("No slot is hard to read")
                      : hardCount == 1 ? tr("Hard to read: 1 slot")
                                       : tr("Hard to read: %1 slots").arg(hardCount));
    for (const Schemes::THardToRead &h : FVerdict.HardToRead)
        new QTreeWidgetItem(hard, {tr("%1 (%2)").arg(slotName(h.Slot), Contrast::RatioText(h.Ratio))});
    // Each vision in the verdict gets its line, also one without pairs, so the player can tell
    // that it was judged.
    for (const Schemes::TVisionLookAlikes &vision : FVerdict.LookAlikes) {
        auto *group = new QTreeWidgetItem(treVerdict);
        const QString name = ColorVision::Name(vision.Vision);
        const qsizetype pairs = vision.Pairs.size();
        group->setText(0,
                       pairs == 0       ? tr("%1: no look-alikes").arg(name)
                           : pairs == 1 ? tr("%1: 1 look-alike pair").arg(name)
                                        : tr("%1: %2 look-alike pairs").arg(name).arg(pairs));
        for (const auto &[a, b] : vision.Pairs)
            new QTreeWidgetItem(group, {tr("%1 and %2").arg(slotName(a), slotName(b))});
    }
    // Comes after all items are added, since it opens only those that exist by then. The loop
    // below also visits the children and gives every line its full text as a tooltip.
    treVerdict->expandAll();
    for (QTreeWidgetItemIterator it(treVerdict); *it; ++it)
        (*it)->setToolTip(0, (*it)->text(0));
}

// Asks until problemOf finds nothing wrong, for which it returns an empty text, or until the
// player cancels, which gives an empty result. problemOf gets the text as typed; the accepted name
// is returned without spaces around it.
QString TSchemesDialog::AskName(QWidget *parent, const QString &title, const QString &label,
                                const QString &proposed,
                                const std::function<QString(const QString &)> &problemOf)
{
    QString text = proposed;
    for (;;) {
        QInputDialog input(parent);
        input.setObjectName(QStringLiteral("dlgSchemeName"));
        input.setWindowTitle(title);
        input.setInputMode(QInputDialog::TextInput);
        input.setLabelText(label);
        input.setTextValue(text);
        if (palinor::TModalHost::Instance().Exec(input) != QDialog::Accepted)
            return {};
        // Kept for the next round, so after an error the player corrects the rejected name rather
        // than the one first proposed.
        text = input.textValue();
        const QString problem = problemOf(text);
        if (problem.isEmpty())
            return text.trimmed();
        palinor::ShowError(parent, title, problem);
    }
}

void TSchemesDialog::RenameClick()
{
    const int i = ChosenIndex();
    if (i < 0 || FSchemes.at(i).Kind != TKind::Mine)
        return;
    // A copy of its own, since FillList clears FSchemes while the old name is still needed to find
    // the scheme again.
    const QString old = FSchemes.at(i).Name;
    const QString wanted =
        AskName(this, tr("Rename Scheme"), tr("New name of the scheme \"%1\":").arg(old), old,
                [this, old](const QString &name) { return FLibrary.NameProblem(name, old); });
    // AskName trims its result, so the old name typed with spaces around it also counts as
    // unchanged and the library is not touched.
    if (wanted.isEmpty() || wanted == old)
        return;
    // The list is refilled whether or not the renaming worked. The scheme is then looked up by the
    // name the library returned, or by the old one after a failure.
    QString renamed;
    const bool done = palinor::GuardedCommand(this, [&] { renamed = FLibrary.Rename(old, wanted); });
    FillList();
    ChooseScheme(MineId(done ? renamed : old));
    // Run in any case, so the buttons and the verdict fit the new list even if no item became
    // current above.
    ShowChosen();
}

void TSchemesDialog::DeleteClick()
{
    const int i = ChosenIndex();
    if (i < 0 || FSchemes.at(i).Kind != TKind::Mine)
        return;
    // Copied for the same reason as in RenameClick: the entry it comes from is gone after
    // FillList.
    const QString name = FSchemes.at(i).Name;
    if (palinor::Confirm(this, tr("Delete the scheme \"%1\"? This cannot be undone.").arg(name),
                         QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The next scheme of the player's takes its place in the list, else the one before it.
    QStringList mine;
    for (const TScheme &s : FSchemes)
        if (s.Kind == TKind::Mine)
            mine << s.Id;
    const qsizetype at = mine.indexOf(MineId(name));
    const bool deleted = palinor::GuardedCommand(this, [&] { FLibrary.Delete(name); });
    FillList();
    if (!deleted)
        ChooseScheme(MineId(name));
    else if (!ChooseScheme(mine.value(at + 1)) && !ChooseScheme(mine.value(at - 1)))
        ChooseScheme(EQNov2000Id);
    ShowChosen();
}

// Needs no open dialog, only the library and the colors. Returns the name the library saved the
// scheme under, or an empty text when the player cancels or the saving fails, as saved is set only
// once Save has returned.
QString TSchemesDialog::SaveColorsAsScheme(QWidget *parent, TSchemeLibrary &library,
                                           const QList<TColor> &colors)
{
    const QString name =
        AskName(parent, tr("Save Colors as Scheme"), tr("Name of the new scheme:"), QString(),
                [&library](const QString &text) { return library.NameProblem(text); });
    if (name.isEmpty())
        return {};
    QString saved;
    palinor::GuardedCommand(parent, [&] { saved = library.Save(name, colors); });
    return saved;
}
