#include "platform/vcl/Edition.h"

#include "platform/vcl/ClavierQt.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QFont>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace vsm::vcl {

// ------------------------------------------------------------------- beep

namespace {

std::function<void()>& Bip() {
    static std::function<void()> b;
    return b;
}

template <class F>
void Proteger(F&& AAppel) noexcept {
    try {
        AAppel();
    } catch (...) {
        GererExceptionCourante();
    }
}

} // namespace

void MessageBeep() {
    if (Bip())
        Bip()();
    else
        QApplication::beep();
}

std::function<void()> PoserBip(std::function<void()> ABip) {
    std::function<void()> ancien = std::move(Bip());
    Bip() = std::move(ABip);
    return ancien;
}

// ------------------------------------------------------------- line edit

// The line edit of an edit control: its keys, focus and text changes go to
// the control.
class TLigneEditionControle : public QLineEdit {
public:
    explicit TLigneEditionControle(TCustomEdit* AControle) : FControle(AControle) {
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (FControle)
                Proteger([this] { FControle->TexteChange(); });
        });
    }
    // Destroyed with the control's window by the window's parent: the
    // control makes a new one when it needs it.
    ~TLigneEditionControle() override {
        if (FControle)
            FControle->FLigne = nullptr;
    }

    TCustomEdit* FControle;

    // The line edit's own handling of a key.
    void TraitementParDefaut(QKeyEvent* AEvenement) { QLineEdit::keyPressEvent(AEvenement); }

protected:
    bool event(QEvent* AEvenement) override {
        // A control that claims Tab gets it instead of the focus chain.
        if (AEvenement->type() == QEvent::KeyPress && FControle) {
            auto* touche = static_cast<QKeyEvent*>(AEvenement);
            if ((touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) &&
                !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                FControle->WantsSpecialKey(VK_TAB)) {
                keyPressEvent(touche);
                return true;
            }
        }
        return QLineEdit::event(AEvenement);
    }
    void keyPressEvent(QKeyEvent* AEvenement) override {
        if (!FControle) {
            QLineEdit::keyPressEvent(AEvenement);
            return;
        }
        Proteger([&] { FControle->RecevoirTouche(*AEvenement); });
        // Keys stop here, as in the platform's edit window: the line edit's
        // own handling ignores those it has no use for, which would hand
        // them on to the control's window and its handlers a second time.
        AEvenement->accept();
    }
    void keyReleaseEvent(QKeyEvent* AEvenement) override {
        QLineEdit::keyReleaseEvent(AEvenement);
        if (!FControle)
            return;
        Proteger([&] {
            uint16_t touche = CodeTouche(AEvenement->key());
            if (touche != 0)
                FControle->KeyUp(touche, EtatModificateurs(AEvenement->modifiers()));
        });
        AEvenement->accept();
    }
    void focusInEvent(QFocusEvent* AEvenement) override {
        QLineEdit::focusInEvent(AEvenement);
        if (FControle)
            Proteger([&] { FControle->DoEnter(); });
    }
    void focusOutEvent(QFocusEvent* AEvenement) override {
        QLineEdit::focusOutEvent(AEvenement);
        if (FControle)
            Proteger([&] { FControle->DoExit(); });
    }
};

// ------------------------------------------------------------------- edit

TCustomEdit::TCustomEdit(TCustomControl* AOwner) : TCustomControl(AOwner) {
    SetTabStop(true);
    Ligne();
}

TCustomEdit::~TCustomEdit() {
    if (FLigne) {
        FLigne->FControle = nullptr;
        delete FLigne;
    }
}

TLigneEditionControle* TCustomEdit::Ligne() const {
    if (!FLigne) {
        FLigne = new TLigneEditionControle(const_cast<TCustomEdit*>(this));
        FLigne->setFrame(false);
        FLigne->hide();
    }
    return FLigne;
}

QLineEdit* TCustomEdit::LigneEdition() const { return Ligne(); }

QString TCustomEdit::Text() const { return Ligne()->text(); }

void TCustomEdit::SetText(const QString& AValeur) {
    if (AValeur == Ligne()->text())
        return;
    Ligne()->setText(AValeur);
    Ligne()->setCursorPosition(0);
}

int TCustomEdit::SelStart() const {
    return Ligne()->hasSelectedText() ? Ligne()->selectionStart() : Ligne()->cursorPosition();
}

void TCustomEdit::SetSelStart(int AValeur) {
    Ligne()->deselect();
    Ligne()->setCursorPosition(std::clamp(AValeur, 0, int(Ligne()->text().size())));
}

int TCustomEdit::SelLength() const { return Ligne()->hasSelectedText() ? Ligne()->selectionLength() : 0; }

void TCustomEdit::SetSelLength(int AValeur) {
    const int debut = SelStart();
    const int longueur = std::clamp(AValeur, 0, int(Ligne()->text().size()) - debut);
    if (longueur == 0)
        SetSelStart(debut);
    else
        Ligne()->setSelection(debut, longueur);
}

QString TCustomEdit::SelText() const { return Ligne()->selectedText(); }

void TCustomEdit::SetSelText(const QString& AValeur) { Ligne()->insert(AValeur); }

void TCustomEdit::SelectAll() { Ligne()->selectAll(); }

int TCustomEdit::MaxLength() const { return Ligne()->maxLength() == 32767 ? 0 : Ligne()->maxLength(); }

void TCustomEdit::SetMaxLength(int AValeur) { Ligne()->setMaxLength(AValeur > 0 ? AValeur : 32767); }

bool TCustomEdit::ReadOnly() const { return Ligne()->isReadOnly(); }

void TCustomEdit::SetReadOnly(bool AValeur) { Ligne()->setReadOnly(AValeur); }

void TCustomEdit::SetBorderStyle(TBorderStyle AValeur) {
    if (AValeur == FBorderStyle)
        return;
    FBorderStyle = AValeur;
    RecreateWnd();
}

void TCustomEdit::AppliquerPolice() {
    QFont police(Font().Name);
    police.setPixelSize(std::max(1, Font().Height < 0 ? -Font().Height : Font().Height));
    police.setBold(Font().Style.Contient(TFontStyle::fsBold));
    police.setItalic(Font().Style.Contient(TFontStyle::fsItalic));
    police.setUnderline(Font().Style.Contient(TFontStyle::fsUnderline));
    police.setStrikeOut(Font().Style.Contient(TFontStyle::fsStrikeOut));
    Ligne()->setFont(police);
}

void TCustomEdit::CreateParams(TCreateParams& AParams) {
    TCustomControl::CreateParams(AParams);
    if (FBorderStyle == TBorderStyle::bsSingle)
        AParams.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd() {
    auto* fenetre = static_cast<QAbstractScrollArea*>(Widget());
    if (Ligne()->parentWidget() != fenetre->viewport()) {
        Ligne()->setParent(fenetre->viewport());
        fenetre->setFocusProxy(Ligne());
    }
    const uint32_t style = ParametresFenetre().Style;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (style & ES_RIGHT)
        horizontal = Qt::AlignRight;
    else if (style & ES_CENTER)
        horizontal = Qt::AlignHCenter;
    Ligne()->setAlignment(horizontal | Qt::AlignVCenter);
    Ligne()->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    AppliquerPolice();
    Resize();
    Ligne()->show();
}

void TCustomEdit::Resize() { Ligne()->setGeometry(0, 0, ClientWidth(), ClientHeight()); }

void TCustomEdit::DoEnter() {
    if (AutoSelect)
        Ligne()->selectAll();
    TCustomControl::DoEnter();
}

void TCustomEdit::Change() {
    if (OnChange)
        OnChange(this);
}

void TCustomEdit::TexteChange() { Change(); }

void TCustomEdit::TaperCaractere(QChar ACaractere) {
    if (!Ligne()->isReadOnly())
        Ligne()->insert(QString(ACaractere));
}

void TCustomEdit::RecevoirTouche(QKeyEvent& AEvenement) {
    uint16_t touche = CodeTouche(AEvenement.key());
    const uint16_t toucheInitiale = touche;
    if (touche != 0) {
        KeyDown(touche, EtatModificateurs(AEvenement.modifiers()));
        if (touche == 0)
            return;
    }
    const QString texte = AEvenement.text();
    const bool commande = AEvenement.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const bool caractere = texte.size() == 1 && !commande &&
                           (texte[0].isPrint() || texte[0] == QChar(VK_BACK) || texte[0] == QChar(VK_RETURN) ||
                            texte[0] == QChar(VK_ESCAPE) || (texte[0] == QChar(VK_TAB) && WantsSpecialKey(VK_TAB)));
    if (caractere) {
        QChar c = texte[0];
        KeyPress(c);
        if (c.isNull())
            return;
        if (c == QChar(VK_BACK)) {
            if (!EffacerArriere() && !Ligne()->isReadOnly())
                Ligne()->backspace();
            return;
        }
        // Enter, Escape and Tab type nothing in a single line.
        if (c == QChar(VK_RETURN) || c == QChar(VK_ESCAPE) || c == QChar(VK_TAB))
            return;
        TaperCaractere(c);
        return;
    }
    if (toucheInitiale == VK_DELETE && !commande && !(AEvenement.modifiers() & Qt::ShiftModifier)) {
        if (!EffacerAvant())
            Ligne()->TraitementParDefaut(&AEvenement);
        return;
    }
    Ligne()->TraitementParDefaut(&AEvenement);
}

// ------------------------------------------------------------ masked edit

TCustomMaskEdit::TCustomMaskEdit(TCustomControl* AOwner) : TCustomEdit(AOwner) {}

void TCustomMaskEdit::SetEditMask(const QString& AValeur) {
    FMasque = AValeur;
    FPositions.clear();
    FBlanc = u'_';
    // "positions;saved literals;blank": the last two parts are optional.
    QString positions = AValeur;
    const int dernier = int(AValeur.lastIndexOf(u';'));
    if (dernier >= 0) {
        const int avant = int(AValeur.lastIndexOf(u';', dernier - 1));
        if (avant >= 0) {
            if (dernier + 1 < AValeur.size())
                FBlanc = AValeur[dernier + 1];
            positions = AValeur.left(avant);
        } else {
            positions = AValeur.left(dernier);
        }
    }
    for (int i = 0; i < positions.size(); ++i) {
        const QChar c = positions[i];
        if (c == u'!' || c == u'<' || c == u'>')
            continue;
        if (c == u'\\' && i + 1 < positions.size()) {
            FPositions.push_back({true, positions[++i]});
            continue;
        }
        static const QString genres = QStringLiteral("09#LlAaCc");
        FPositions.push_back({!genres.contains(c), c});
    }
    SetMaxLength(FPositions.empty() ? 0 : int(FPositions.size()));
    const QString texte = Formater(Text());
    FMiseEnForme = true;
    SetText(texte);
    FMiseEnForme = false;
}

bool TCustomMaskEdit::Accepte(const TPositionMasque& APosition, QChar ACaractere) const {
    switch (APosition.Caractere.unicode()) {
    case u'0':
    case u'9':
        return ACaractere >= u'0' && ACaractere <= u'9';
    case u'#':
        return (ACaractere >= u'0' && ACaractere <= u'9') || ACaractere == u'+' || ACaractere == u'-';
    case u'L':
    case u'l':
        return ACaractere.isLetter();
    case u'A':
    case u'a':
        return ACaractere.isLetterOrNumber();
    default:
        return ACaractere.isPrint();
    }
}

QString TCustomMaskEdit::Formater(const QString& ATexte) const {
    if (FPositions.empty())
        return ATexte;
    QString resultat;
    resultat.reserve(qsizetype(FPositions.size()));
    for (std::size_t i = 0; i < FPositions.size(); ++i) {
        const TPositionMasque& p = FPositions[i];
        if (p.Litteral) {
            resultat += p.Caractere;
            continue;
        }
        const QChar c = qsizetype(i) < ATexte.size() ? ATexte[qsizetype(i)] : FBlanc;
        resultat += (c == FBlanc || Accepte(p, c)) ? c : FBlanc;
    }
    return resultat;
}

int TCustomMaskEdit::PositionSaisissable(int APosition) const {
    for (int i = std::max(0, APosition); i < int(FPositions.size()); ++i)
        if (!FPositions[std::size_t(i)].Litteral)
            return i;
    return int(Text().size());
}

void TCustomMaskEdit::PlacerCurseur(int APosition) {
    SetSelStart(APosition);
    if (APosition < int(Text().size()))
        SetSelLength(1);
}

void TCustomMaskEdit::Change() {
    if (!FMiseEnForme && !FPositions.empty()) {
        const QString forme = Formater(Text());
        if (forme != Text()) {
            // A paste or an undo: back into the mask's shape, which changes
            // the text again and tells of it then.
            const int position = SelStart();
            FMiseEnForme = true;
            SetText(forme);
            FMiseEnForme = false;
            SetSelStart(position);
        }
    }
    TCustomEdit::Change();
}

void TCustomMaskEdit::TaperCaractere(QChar ACaractere) {
    if (FPositions.empty()) {
        TCustomEdit::TaperCaractere(ACaractere);
        return;
    }
    if (ReadOnly())
        return;
    const int p = PositionSaisissable(SelStart());
    if (p >= int(FPositions.size()) || !Accepte(FPositions[std::size_t(p)], ACaractere)) {
        MessageBeep();
        return;
    }
    QString texte = Text();
    texte[p] = ACaractere;
    FMiseEnForme = true;
    SetText(texte);
    FMiseEnForme = false;
    PlacerCurseur(PositionSaisissable(p + 1));
}

void TCustomMaskEdit::EffacerPositions(int ADebut, int AFin) {
    QString texte = Text();
    for (int i = ADebut; i < AFin && i < int(FPositions.size()); ++i)
        if (!FPositions[std::size_t(i)].Litteral)
            texte[i] = FBlanc;
    FMiseEnForme = true;
    SetText(texte);
    FMiseEnForme = false;
}

bool TCustomMaskEdit::EffacerArriere() {
    if (FPositions.empty())
        return false;
    if (ReadOnly())
        return true;
    const int debut = SelStart();
    if (SelLength() > 1) {
        EffacerPositions(debut, debut + SelLength());
        PlacerCurseur(debut);
        return true;
    }
    int p = debut - 1;
    while (p >= 0 && FPositions[std::size_t(p)].Litteral)
        --p;
    if (p < 0)
        return true;
    EffacerPositions(p, p + 1);
    PlacerCurseur(p);
    return true;
}

bool TCustomMaskEdit::EffacerAvant() {
    if (FPositions.empty())
        return false;
    if (ReadOnly())
        return true;
    const int debut = SelStart();
    const int fin = SelLength() > 0 ? debut + SelLength() : PositionSaisissable(debut) + 1;
    EffacerPositions(debut, fin);
    PlacerCurseur(debut);
    return true;
}

} // namespace vsm::vcl
