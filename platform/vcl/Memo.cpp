#include "platform/vcl/Memo.h"

#include "platform/vcl/ClavierQt.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QFont>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace vsm::vcl {

namespace {

template <class F>
void Proteger(F&& AAppel) noexcept {
    try {
        AAppel();
    } catch (...) {
        GererExceptionCourante();
    }
}

} // namespace

// The text widget of a memo: its keys, wheel, context requests, changes and
// scrolling go to the control.
class TEditeurMemo : public QPlainTextEdit {
public:
    explicit TEditeurMemo(TCustomMemo* AControle) : FControle(AControle) {
        setFrameStyle(QFrame::NoFrame);
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (FControle)
                Proteger([this] { FControle->Change(); });
        });
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            if (FControle)
                Proteger([this] { FControle->Defilement(); });
        });
    }
    ~TEditeurMemo() override {
        if (FControle)
            FControle->FEditeur = nullptr;
    }

    TCustomMemo* FControle;

protected:
    void keyPressEvent(QKeyEvent* AEvenement) override {
        if (!FControle) {
            QPlainTextEdit::keyPressEvent(AEvenement);
            return;
        }
        bool garder = true;
        Proteger([&] {
            uint16_t touche = CodeTouche(AEvenement->key());
            if (touche != 0) {
                FControle->KeyDown(touche, EtatModificateurs(AEvenement->modifiers()));
                if (touche == 0) {
                    garder = false;
                    return;
                }
            }
            const QString texte = AEvenement->text();
            const bool commande = AEvenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            if (FControle && texte.size() == 1 && !commande && texte[0].isPrint()) {
                QChar c = texte[0];
                FControle->KeyPress(c);
                if (c.isNull()) {
                    garder = false;
                } else if (c != texte[0]) {
                    insertPlainText(QString(c));
                    garder = false;
                }
            }
        });
        if (garder)
            QPlainTextEdit::keyPressEvent(AEvenement);
        AEvenement->accept();
    }
    void wheelEvent(QWheelEvent* AEvenement) override {
        AEvenement->accept();
        if (FControle && AEvenement->angleDelta().y() != 0)
            Proteger([&] {
                FControle->WMMouseWheel(EtatModificateurs(AEvenement->modifiers()), AEvenement->angleDelta().y());
            });
    }
    void contextMenuEvent(QContextMenuEvent* AEvenement) override {
        if (!FControle)
            return;
        TPoint p{-1, -1};
        if (AEvenement->reason() != QContextMenuEvent::Keyboard) {
            const QPoint local = mapTo(parentWidget(), AEvenement->pos());
            p = {local.x(), local.y()};
        }
        Proteger([&] { FControle->PerformContextPopup(p); });
    }
};

TCustomMemo::TCustomMemo(TCustomControl* AOwner) : TCustomControl(AOwner) {
    SetTabStop(true);
    Ed();
}

TCustomMemo::~TCustomMemo() {
    if (FEditeur) {
        FEditeur->FControle = nullptr;
        delete FEditeur;
    }
}

TEditeurMemo* TCustomMemo::Ed() const {
    if (!FEditeur) {
        FEditeur = new TEditeurMemo(const_cast<TCustomMemo*>(this));
        FEditeur->setLineWrapMode(FWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        FEditeur->hide();
    }
    return FEditeur;
}

QPlainTextEdit* TCustomMemo::Editeur() const { return Ed(); }

QString TCustomMemo::Text() const { return Ed()->toPlainText(); }

void TCustomMemo::SetText(const QString& AValeur) {
    if (AValeur == Ed()->toPlainText())
        return;
    Ed()->setPlainText(AValeur);
}

void TCustomMemo::Clear() { Ed()->clear(); }

int TCustomMemo::LineCount() const {
    int n = 0;
    for (QTextBlock b = Ed()->document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        n += (l && l->lineCount() > 0) ? l->lineCount() : 1;
    }
    return std::max(1, n);
}

int TCustomMemo::TopLine() const { return Ed()->verticalScrollBar()->value(); }

void TCustomMemo::SetTopLine(int ALigne) { Ed()->verticalScrollBar()->setValue(ALigne); }

void TCustomMemo::DefilerLignes(int ALignes) { SetTopLine(TopLine() + ALignes); }

bool TCustomMemo::ReadOnly() const { return Ed()->isReadOnly(); }

void TCustomMemo::SetReadOnly(bool AValeur) { Ed()->setReadOnly(AValeur); }

void TCustomMemo::SetWordWrap(bool AValeur) {
    FWordWrap = AValeur;
    Ed()->setLineWrapMode(AValeur ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TCustomMemo::SetScrollBars(TScrollStyle AValeur) {
    FScrollBars = AValeur;
    const bool h = AValeur == TScrollStyle::ssHorizontal || AValeur == TScrollStyle::ssBoth;
    const bool v = AValeur == TScrollStyle::ssVertical || AValeur == TScrollStyle::ssBoth;
    Ed()->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    Ed()->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int TCustomMemo::SelStart() const { return Ed()->textCursor().selectionStart(); }

int TCustomMemo::SelLength() const {
    const QTextCursor c = Ed()->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

QString TCustomMemo::SelText() const {
    // Paragraph ends come back as the line breaks they stand for.
    QString t = Ed()->textCursor().selectedText();
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    return t;
}

void TCustomMemo::SetSelection(int ADebut, int ALongueur) {
    QTextCursor c = Ed()->textCursor();
    const int fin = int(Ed()->document()->characterCount()) - 1;
    c.setPosition(std::clamp(ADebut, 0, fin));
    c.setPosition(std::clamp(ADebut + ALongueur, 0, fin), QTextCursor::KeepAnchor);
    Ed()->setTextCursor(c);
}

void TCustomMemo::SelectAll() { Ed()->selectAll(); }

bool TCustomMemo::CanUndo() const { return Ed()->document()->isUndoAvailable(); }

void TCustomMemo::Undo() { Ed()->undo(); }

void TCustomMemo::CutToClipboard() { Ed()->cut(); }

void TCustomMemo::CopyToClipboard() { Ed()->copy(); }

void TCustomMemo::PasteFromClipboard() { Ed()->paste(); }

void TCustomMemo::ClearSelection() {
    if (ReadOnly())
        return;
    QTextCursor c = Ed()->textCursor();
    c.removeSelectedText();
    Ed()->setTextCursor(c);
}

void TCustomMemo::AppliquerPolice() {
    QFont police(Font().Name);
    police.setPixelSize(std::max(1, Font().Height < 0 ? -Font().Height : Font().Height));
    police.setBold(Font().Style.Contient(TFontStyle::fsBold));
    police.setItalic(Font().Style.Contient(TFontStyle::fsItalic));
    police.setUnderline(Font().Style.Contient(TFontStyle::fsUnderline));
    police.setStrikeOut(Font().Style.Contient(TFontStyle::fsStrikeOut));
    Ed()->setFont(police);
}

void TCustomMemo::WMMouseWheel(TShiftState AShift, int ADelta) { PerformMouseWheel(AShift, ADelta, {0, 0}); }

void TCustomMemo::CreateWnd() {
    auto* fenetre = static_cast<QAbstractScrollArea*>(Widget());
    if (Ed()->parentWidget() != fenetre->viewport()) {
        Ed()->setParent(fenetre->viewport());
        fenetre->setFocusProxy(Ed());
    }
    Ed()->setFocusPolicy((ParametresFenetre().Style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    AppliquerPolice();
    PlacerEditeur();
    Ed()->show();
}

void TCustomMemo::PlacerEditeur() {
    const int r = std::max(0, RetraitTexte());
    Ed()->setGeometry(r, r, std::max(0, ClientWidth() - 2 * r), std::max(0, ClientHeight() - 2 * r));
}

void TCustomMemo::Resize() { PlacerEditeur(); }

void TCustomMemo::Change() {
    if (OnChange)
        OnChange(this);
}

} // namespace vsm::vcl
