/*
 * Builds the archive's search form and turns its contents into an archive::Query. The button,
 * Enter in a text field and Enter in a date field all lead to the same searchRequested signal,
 * which carries no criteria. The criteria are read from the widgets when query() is called, so
 * they are those on the screen at that moment. A date takes part only while its check box is
 * ticked, and the same box enables its field.
 */
#include "archive_ui/archive_search_form.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace velmora {
namespace {

// The parent owns the field. The constructor calls this from its initialiser list, where the
// QGroupBox base is already built and can serve as the parent.
QLineEdit* Field(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setClearButtonEnabled(true);
    edit->setMinimumWidth(120);
    return edit;
}

// A date edit as wide as its widest date needs in its font and style: Qt's own size leaves the
// year's last digit under the button in some styles, and its line edit counts the font's
// overhanging glyphs before it takes a text as fitting (else it scrolls it).
class WholeDateEdit final : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

    // The preferred and the minimum size go through the same correction, so a layout short of
    // space does not squeeze the date below its full width either.
    QSize sizeHint() const override { return wideEnough(QDateEdit::sizeHint()); }
    QSize minimumSizeHint() const override { return wideEnough(QDateEdit::minimumSizeHint()); }

private:
    // Raises the hint's width where the widest date needs more, and leaves its height alone.
    QSize wideEnough(QSize hint) const
    {
        // Polishing may change the font, through a style sheet for example, so it has to come
        // before the font is measured.
        ensurePolished();
        const QLineEdit* edit = lineEdit();
        const QFontMetrics metrics(edit->font());
        // Digits may differ in width in a proportional font, so the widest one stands in for all
        // of them.
        QChar widest = u'0';
        for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
            if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
                widest = QChar(digit);
        }
        // The letters of the format become that digit and the separators stay: if 8 is the widest,
        // dd.MM.yyyy is measured as 88.88.8888.
        QString longest = displayFormat();
        for (QChar& c : longest) {
            if (c == u'd' || c == u'M' || c == u'y')
                c = widest;
        }
        // A negative bearing means that a glyph reaches outside its advance width. A bearing of -2
        // adds 2 pixels on its side; a positive one adds nothing.
        const int text = metrics.horizontalAdvance(longest) + 1 + std::max(0, -metrics.minLeftBearing())
                         + std::max(0, -metrics.minRightBearing());
        // Around the text: the line edit's margins, and the box's frame and button beside it,
        // as the box has laid them out.
        QStyleOptionFrame frame;
        frame.initFrom(edit);
        frame.rect = edit->rect();
        frame.lineWidth = edit->hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
        const QRect contents =
            style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).marginsRemoved(edit->textMargins());
        constexpr int kLineEditMargins = 2 * 2;
        // Whatever the box uses for other things than text. With a box 110 wide and contents of
        // 80, this is 110 - 80 + 4 = 34, so a text of 75 asks for a width of 109.
        const int around = width() - contents.width() + kLineEditMargins;
        hint.setWidth(std::max(hint.width(), text + around));
        return hint;
    }
};

QDateEdit* DateField(const QString& name, QWidget* parent)
{
    auto* edit = new WholeDateEdit(QDate::currentDate(), parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Matches the check box beside it, which starts unticked; toggled is not emitted for that
    // first state.
    edit->setEnabled(false);
    return edit;
}

}  // namespace

// The members are made in the order the class declares them, whatever the order of this list, and
// Qt's default tab order follows the order of creation.
ArchiveSearchForm::ArchiveSearchForm(QWidget* parent)
    : QGroupBox(tr("Wyszukiwanie"), parent),
      registration_(Field(QStringLiteral("ED_SzukajRejestracja"), this)),
      vin_(Field(QStringLiteral("ED_SzukajVin"), this)),
      name_(Field(QStringLiteral("ED_SzukajWlasciciel"), this)),
      note_(Field(QStringLiteral("ED_SzukajNotatka"), this)),
      serial_(Field(QStringLiteral("ED_SzukajNumerSeryjny"), this)),
      fromOn_(new QCheckBox(tr("Od:"), this)),
      from_(DateField(QStringLiteral("DTP_SzukajOd"), this)),
      toOn_(new QCheckBox(tr("Do:"), this)),
      to_(DateField(QStringLiteral("DTP_SzukajDo"), this)),
      searchButton_(new QPushButton(tr("&Szukaj"), this))
{
    setObjectName(QStringLiteral("GB_Wyszukiwanie"));
    fromOn_->setObjectName(QStringLiteral("CKB_SzukajOd"));
    toOn_->setObjectName(QStringLiteral("CKB_SzukajDo"));
    searchButton_->setObjectName(QStringLiteral("B_Szukaj"));
    serial_->setToolTip(tr("Numer seryjny pilota lub tokenu: cztery cyfry, jak na stronie 7, "
                                       "albo cały numer"));
    vin_->setMaxLength(17);

    auto* grid = new QGridLayout(this);
    // The buddy is what makes the letter marked with & in a label move the focus to its field.
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(tr("&Rejestracja:"), registration_), 0, 0);
    grid->addWidget(registration_, 0, 1);
    grid->addWidget(label(tr("&VIN:"), vin_), 0, 2);
    grid->addWidget(vin_, 0, 3);
    grid->addWidget(label(tr("&Właściciel:"), name_), 0, 4);
    grid->addWidget(name_, 0, 5);
    grid->addWidget(label(tr("&Notatka:"), note_), 1, 0);
    grid->addWidget(note_, 1, 1);
    grid->addWidget(label(tr("Nr &pilota/tokenu:"), serial_), 1, 2);
    grid->addWidget(serial_, 1, 3);
    auto* dates = new QHBoxLayout;
    dates->addWidget(fromOn_);
    dates->addWidget(from_);
    dates->addSpacing(12);
    dates->addWidget(toOn_);
    dates->addWidget(to_);
    dates->addStretch();
    // The dates share one cell that spans columns 4 and 5, under the owner's label and field.
    grid->addLayout(dates, 1, 4, 1, 2);
    grid->addWidget(searchButton_, 0, 6, 2, 1, Qt::AlignVCenter);
    // Columns 1, 3 and 5 hold the text fields and share the spare width equally; the label columns
    // and the button's take none of it.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    // A disabled date edit keeps its date, so unticking and ticking the box again brings the same
    // day back.
    connect(fromOn_, &QCheckBox::toggled, from_, &QWidget::setEnabled);
    connect(toOn_, &QCheckBox::toggled, to_, &QWidget::setEnabled);
    connect(searchButton_, &QPushButton::clicked, this, &ArchiveSearchForm::searchRequested);
    for (QLineEdit* edit : {registration_, vin_, name_, note_, serial_})
        connect(edit, &QLineEdit::returnPressed, this, &ArchiveSearchForm::searchRequested);
    // A date edit has no returnPressed of its own.
    from_->installEventFilter(this);
    to_->installEventFilter(this);
}

// Sees the events of both date edits before they do. Return and the keypad's Enter have separate
// key codes, so both are tested, and true keeps the key from going any further.
bool ArchiveSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit searchRequested();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// Gives no value, with the reason in *error, when the serial is not a number or the dates are
// reversed. error must not be null, as it is written without a check.
std::optional<archive::Query> ArchiveSearchForm::query(QString* error) const
{
    archive::Query query;
    query.registration = registration_->text().trimmed();
    query.vin = vin_->text().trimmed();
    query.name = name_->text().trimmed();
    query.note = note_->text().trimmed();
    const QString serial = serial_->text().trimmed();
    if (!serial.isEmpty()) {
        bool ok = false;
        // Base 10 is explicit, so a leading zero does not change the value: 0123 is 123, not octal
        // 83. A sign of minus or a number too large for uint fails as letters do.
        const uint value = serial.toUInt(&ok, 10);
        if (!ok) {
            *error = tr("Numer pilota lub tokenu to liczba, np. 0123.");
            return std::nullopt;
        }
        query.serial = value;
    }
    if (fromOn_->isChecked())
        query.from = from_->date();
    if (toOn_->isChecked())
        query.to = to_->date();
    // The order is checked only if both dates were set, since an unticked one stays an invalid
    // QDate. Equal dates pass and mean a single day.
    if (query.from.isValid() && query.to.isValid() && query.to < query.from) {
        *error = tr("Data „do” jest wcześniejsza niż data „od”.");
        return std::nullopt;
    }
    return query;
}

}  // namespace velmora
