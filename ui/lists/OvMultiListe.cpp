#include "ui/lists/OvMultiListe.h"

#include "ui/controls/OvbsSkinData.h"

#include <algorithm>

namespace vsm {

namespace {

// The platform's grey (clGray).
constexpr TColor CouleurGrise = 0x808080;

// The list panel that holds an inner list: its parent, or its owner.
TOvSkinListe* PanneauDe(TTevStringList& AListe) {
    if (auto* p = dynamic_cast<TOvSkinListe*>(AListe.Parent()))
        return p;
    return dynamic_cast<TOvSkinListe*>(AListe.Owner());
}

// Whether the control and every one of its parents are shown.
bool VisibleJusquALaFiche(const vcl::TCustomControl* AControle) {
    for (const vcl::TCustomControl* c = AControle; c; c = c->Parent())
        if (!c->Visible())
            return false;
    return true;
}

} // namespace

// ------------------------------------------------------------ inner list

void SupprimerParToucheListeEmpilee(TTevStringList& AListe) {
    AListe.ViderSelection();
    if (TOvSkinListe* panneau = PanneauDe(AListe))
        if (auto* multi = dynamic_cast<TOvMultiListes*>(panneau->Parent()))
            multi->Repartir();
    if (VisibleJusquALaFiche(&AListe) && AListe.CanFocus())
        AListe.SetFocus();
}

void TMListeForOvSkinListe::SupprimerParTouche() { SupprimerParToucheListeEmpilee(*this); }

// ------------------------------------------------------------------ list

TOvMListe::TOvMListe(vcl::TCustomControl* AOwner) : TOvSkinListe(AOwner) {
    FMulti = dynamic_cast<TOvMultiListes*>(AOwner);
    if (FMulti)
        SetShowHint(FMulti->ShowHint());
    SetVisible(false);
    SetParent(AOwner);
    SetCreateColor(CouleurGrise);
    TTevOptions tev = TevOptions();
    tev.Inclure(TTevOption::AvecCreation);
    tev.Inclure(TTevOption::AvecSuppression);
    tev.Inclure(TTevOption::AvecModification);
    SetTevOptions(tev);
    TListOptions o = Options();
    o.Exclure(TListOption::goHorzLine);
    SetOptions(o);
    SetFixedRows(1);
    SetFixedCols(0);
    if (FMulti) {
        TOvSkinListe::SetColCount(FMulti->ColCount());
        TOvSkinListe::SetDefaultColWidth(FMulti->DefaultColWidth());
        TOvSkinListe::SetDefaultRowHeight(FMulti->DefaultRowHeight());
    }
    SetBounds(0, -100, Width(), Height());
    SetScrollBars(vcl::TScrollStyle::ssNone);
    SetAvecBoutonExportCSV(false);
    LibelleExtraction().SetVisible(false);
    LibelleSelection().SetVisible(false);
    SetBorderStyle(vcl::TBorderStyle::bsNone);
    RelierProprietaire();
}

TOvMListe::~TOvMListe() = default;

void TOvMListe::SetShowHint(bool AValeur) {
    ShowHint = AValeur;
    Liste().ShowHint = AValeur;
}

int32_t TOvMListe::HauteurAffichee() const {
    if (FNbLignesAffichees >= RowCount())
        return HauteurTotale();
    return FNbLignesAffichees * (DefaultRowHeight() + 1) + 1;
}

TColor TOvMListe::CouleurCreationSkin() {
    if (TOvbsSkinData* s = OvSkinInformations().GetOvSkinData())
        return s->SkinJeuxCouleurs().CouleurLegere;
    return clWhite;
}

TColor TOvMListe::CouleurTexteSkin() {
    if (TOvbsSkinData* s = OvSkinInformations().GetOvSkinData())
        return s->SkinJeuxCouleurs().CouleurFoncee;
    return TOvSkinListe::CouleurTexteSkin();
}

void TOvMListe::KeyDown(uint16_t& AKey, vcl::TShiftState AShift) {
    const uint16_t touche = AKey;
    TOvSkinListe::KeyDown(AKey, AShift);
    if (touche == vcl::VK_DELETE && !(AShift & vcl::ssCtrl)) {
        ViderSelection();
        if (FMulti)
            FMulti->Repartir();
        if (CanFocus())
            SetFocus();
    }
}

void TOvMListe::RelierProprietaire() {
    TOvMultiListes* m = FMulti;
    if (!m)
        return;
    SurSelection = [this, m](vcl::TCustomControl*) {
        for (int32_t n = 1; n <= m->ListCount(); ++n) {
            TOvMListe* autre = m->Liste(n);
            if (autre == this || autre->NombreLignesSelectionnees() == 0)
                continue;
            autre->ViderSelection();
            autre->Invalidate();
        }
        if (m->SurSelection)
            m->SurSelection(this);
    };
    SurSuppression = [this, m](vcl::TCustomControl*) {
        if (m->SurSuppression)
            m->SurSuppression(this);
    };
    SurSauverPointeurs = [this, m](vcl::TCustomControl*) {
        if (m->SurSauverPointeurs)
            m->SurSauverPointeurs(this);
    };
    SurRestaurerPointeurs = [this, m](vcl::TCustomControl*) {
        if (m->SurRestaurerPointeurs)
            m->SurRestaurerPointeurs(this);
    };
    SurRequeteSuppression = [this, m](vcl::TCustomControl*, const TListCoord& ACellule) {
        return m->SurRequeteSuppression ? m->SurRequeteSuppression(this, ACellule) : true;
    };
    SurAccederInfoFantome = [this, m](vcl::TCustomControl*, int32_t ACol, int32_t ARow) {
        return m->SurAccederInfoFantome ? m->SurAccederInfoFantome(this, ACol, ARow) : QStringLiteral("Sélection");
    };
    TOvSkinListe::SurAccederCouleursFantome = m->SurAccederCouleursFantome();
    OnTopLeftChanged = [this, m](vcl::TCustomControl*) {
        if (m->SurTopLeftChange)
            m->SurTopLeftChange(this, m->NumeroListe(this));
    };
    SurAccederHint = [this, m](TOvSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol,
                               int32_t& ALargeurSup) {
        const int32_t n = m->NumeroListe(this);
        if (n == 0 || !m->SurListeAccederHint)
            return QString();
        return m->SurListeAccederHint(this, n - 1, AColonne, ALigne, ANomCol, ALargeurSup);
    };
    SurAutoriserHint = [this, m](TOvSkinListe*, int32_t aNumLigne, const QString& aNomCol) {
        const int32_t n = m->NumeroListe(this);
        if (n == 0 || !m->SurListeAutoriserHint)
            return false;
        return m->SurListeAutoriserHint(this, n - 1, aNumLigne, aNomCol);
    };
    // The inner list is a plain string list: the Delete key reaches the
    // stacked-list handling once the list's own handling is over.
    TTevStringList& l = Liste();
    auto precedent = l.OnKeyUp;
    l.OnKeyUp = [precedent, &l](vcl::TCustomControl* S, uint16_t& K, vcl::TShiftState Sh) {
        if (precedent)
            precedent(S, K, Sh);
        if (K == vcl::VK_DELETE && !(Sh & vcl::ssCtrl))
            SupprimerParToucheListeEmpilee(l);
    };
}

// ------------------------------------------------------------ multi-list

TOvMultiListes::TOvMultiListes(vcl::TCustomControl* AOwner) : TPanneauListe(AOwner) {
    FSkinnable = std::make_unique<TOvCustomSkinnable>(this);
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvMultiListes::InitialiserSkin));
    auto l = std::make_unique<TOvMListe>(this);
    FOrdre.push_back(l.get());
    FListes.push_back(std::move(l));
    FOuvertes.assign(FListes.size(), false);
    Repartir();
}

TOvMultiListes::~TOvMultiListes() {
    FOrdre.clear();
    FListes.clear();
    FSkinnable->MarquerDestruction();
    FSkinnable.reset();
}

TOvMListe* TOvMultiListes::Liste(int32_t ANumero) const {
    if (ANumero < 1 || ANumero > ListCount())
        return nullptr;
    return FListes[size_t(ANumero - 1)].get();
}

int32_t TOvMultiListes::NumeroListe(const TOvMListe* AListe) const {
    for (size_t i = 0; i < FListes.size(); ++i)
        if (FListes[i].get() == AListe)
            return int32_t(i + 1);
    return 0;
}

void TOvMultiListes::SetListCount(int32_t AValeur) {
    AValeur = std::max(0, AValeur);
    if (AValeur == ListCount())
        return;
    const TListOptions options = FListes.empty() ? TListOptions() : FListes.front()->Options();
    const TTevOptions tevOptions = FListes.empty() ? TTevOptions() : FListes.front()->TevOptions();
    FOrdre.clear();
    FListes.clear();
    for (int32_t i = 0; i < AValeur; ++i) {
        auto l = std::make_unique<TOvMListe>(this);
        FOrdre.push_back(l.get());
        FListes.push_back(std::move(l));
    }
    FOuvertes.assign(FListes.size(), false);
    PourChaqueListe([&](TOvMListe& l) {
        l.SetOptions(options);
        l.SetTevOptions(tevOptions);
    });
    TrierParLignes();
    Repartir();
}

void TOvMultiListes::SetColCount(int32_t AValeur) {
    if (AValeur == FColCount)
        return;
    SupprimerColonnesListes();
    for (int32_t i = 1; i <= AValeur; ++i)
        AjouterColonneListes(QString::number(i), FDefaultColWidth);
    Repartir();
}

int32_t TOvMultiListes::AjouterColonneListes(const QString& ANom, int32_t ALargeur, TTevEditCellProc AEdition,
                                             TTevDrawCellProc ADessin, TTevDrawCellProc ADessinCreation,
                                             TTevDrawCellProc ADessinTitre) {
    int32_t r = 0;
    PourChaqueListe([&](TOvMListe& l) {
        r = l.AjouterColonne(ANom, ALargeur, QString(), AEdition, ADessin, ADessinCreation, ADessinTitre);
    });
    ++FColCount;
    return r;
}

int32_t TOvMultiListes::AjouterColonneMethodesListes(const QString& ANom, int32_t ALargeur,
                                                     TTevEditCellProc AEdition, TTevDrawCellProc ADessin,
                                                     TTevDrawCellProc ADessinCreation,
                                                     TTevDrawCellProc ADessinTitre) {
    int32_t r = 0;
    PourChaqueListe([&](TOvMListe& l) {
        r = l.AjouterColonneMethodes(ANom, ALargeur, QString(), AEdition, ADessin, ADessinCreation, ADessinTitre);
    });
    ++FColCount;
    return r;
}

void TOvMultiListes::SupprimerColonnesListes() {
    PourChaqueListe([](TOvMListe& l) { l.SupprimerColonnes(false); });
    FColCount = 0;
}

void TOvMultiListes::SetDefaultColWidth(int32_t AValeur) {
    FDefaultColWidth = AValeur;
    PourChaqueListe([&](TOvMListe& l) { l.SetDefaultColWidth(AValeur); });
}

void TOvMultiListes::SetDefaultRowHeight(int32_t AValeur) {
    FDefaultRowHeight = AValeur;
    PourChaqueListe([&](TOvMListe& l) {
        l.SetVisible(false);
        l.SetDefaultRowHeight(AValeur);
    });
    Repartir();
}

int32_t TOvMultiListes::RowCount(int32_t ANumero) const {
    const TOvMListe* l = Liste(ANumero);
    return l ? l->RowCount() : 0;
}

void TOvMultiListes::SetRowCount(int32_t ANumero, int32_t AValeur) {
    TOvMListe* l = Liste(ANumero);
    if (!l)
        return;
    l->SetRowCount(AValeur);
    l->SetScrollBars(AValeur < 3 ? vcl::TScrollStyle::ssNone : vcl::TScrollStyle::ssVertical);
    l->SetTopRow(l->FixedRows());
    if (SurNombreLignesChange)
        SurNombreLignesChange(this, ANumero, AValeur);
    TrierParLignes();
    Repartir();
}

TListOptions TOvMultiListes::Options() const {
    return FListes.empty() ? TListOptions() : FListes.front()->Options();
}

void TOvMultiListes::SetOptions(TListOptions AValeur) {
    PourChaqueListe([&](TOvMListe& l) { l.SetOptions(AValeur); });
}

TTevOptions TOvMultiListes::TevOptions() const {
    return FListes.empty() ? TTevOptions() : FListes.front()->TevOptions();
}

void TOvMultiListes::SetTevOptions(TTevOptions AValeur) {
    PourChaqueListe([&](TOvMListe& l) { l.SetTevOptions(AValeur); });
}

int32_t TOvMultiListes::NumColParRang(int32_t ARang) const {
    return FListes.empty() ? 0 : FListes.front()->NumColParRang(ARang);
}

void TOvMultiListes::SetNumColParRang(int32_t ARang, int32_t ANumero) {
    PourChaqueListe([&](TOvMListe& l) { l.SetRangColParNum(ANumero, ARang); });
}

int32_t TOvMultiListes::RangColParNum(int32_t ANumero) const {
    return FListes.empty() ? 0 : FListes.front()->RangColParNum(ANumero);
}

void TOvMultiListes::SetRangColParNum(int32_t ANumero, int32_t ARang) {
    PourChaqueListe([&](TOvMListe& l) { l.SetRangColParNum(ANumero, ARang); });
}

int32_t TOvMultiListes::LargeurColParNum(int32_t ANumero) const {
    return FListes.empty() ? 0 : FListes.front()->LargeurColParNum(ANumero);
}

void TOvMultiListes::SetLargeurColParNum(int32_t ANumero, int32_t ALargeur) {
    for (size_t i = 0; i < FListes.size(); ++i) {
        FListes[i]->SetLargeurColParNum(ANumero, ALargeur);
        if (SurRetaillerColonne)
            SurRetaillerColonne(this, int32_t(i + 1), ANumero);
    }
}

int32_t TOvMultiListes::LargeurColParNom(const QString& ANom) const {
    return FListes.empty() ? 0 : FListes.front()->LargeurColParNom(ANom);
}

void TOvMultiListes::SetLargeurColParNom(const QString& ANom, int32_t ALargeur) {
    for (size_t i = 0; i < FListes.size(); ++i) {
        FListes[i]->SetLargeurColParNom(ANom, ALargeur);
        if (SurRetaillerColonne)
            SurRetaillerColonne(this, int32_t(i + 1), FListes[i]->NumColParNom(ANom));
    }
}

bool TOvMultiListes::ColVisibleParNom(const QString& ANom) const {
    return !FListes.empty() && FListes.front()->ColVisibleParNom(ANom);
}

void TOvMultiListes::SetColVisibleParNom(const QString& ANom, bool AVisible) {
    PourChaqueListe([&](TOvMListe& l) { l.SetColVisibleParNom(ANom, AVisible); });
}

void TOvMultiListes::SetSurAccederCouleursFantome(TCouleursFantome AValeur) {
    FSurAccederCouleursFantome = std::move(AValeur);
    PourChaqueListe([&](TOvMListe& l) { l.SurAccederCouleursFantome = FSurAccederCouleursFantome; });
}

void TOvMultiListes::SetShowHint(bool AValeur) {
    FShowHint = AValeur;
    PourChaqueListe([&](TOvMListe& l) { l.SetShowHint(AValeur); });
}

void TOvMultiListes::SetPourFicheT(bool AValeur) {
    FPourFicheT = AValeur;
    if (FSkinnable->IsInitialized())
        if (TOvbsSkinData* s = FSkinnable->GetOvSkinData())
            InitialiserSkin(s);
}

int32_t TOvMultiListes::LargeurAscenseurListes() const {
    return FListes.empty() ? 0 : TOvSkinListe::LargeurAscenseur;
}

void TOvMultiListes::InitialiserSkin(TOvbsSkinData* ASkinData) {
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    SetColor(FPourFicheT ? jeu.CouleurLegere : jeu.CouleurLight);
}

// ---------------------------------------------------------------- layout

void TOvMultiListes::TrierParLignes() {
    const size_t n = FOrdre.size();
    for (size_t p = 0; p < n; ++p) {
        const int32_t rc = FOrdre[p]->RowCount();
        size_t trouve = n;
        for (size_t q = p + 1; q < n; ++q)
            if (FOrdre[q]->RowCount() > rc)
                trouve = q;
        if (trouve < n)
            std::swap(FOrdre[p], FOrdre[trouve]);
    }
}

void TOvMultiListes::Distribuer(int32_t A) {
    int32_t n = int32_t(std::count(FOuvertes.begin(), FOuvertes.end(), true));
    // Every position served lowers n, so the passes end.
    while (A > 0 && n > 0) {
        for (size_t p = 0; p < FOrdre.size(); ++p) {
            if (A <= 0 || n <= 0 || std::find(FOuvertes.begin(), FOuvertes.end(), true) == FOuvertes.end())
                return;
            if (!FOuvertes[p])
                continue;
            TOvMListe& l = *FOrdre[p];
            const int32_t part = A / n + (A % n > 0 ? 1 : 0);
            if (l.NbLignesAffichees() + part > l.RowCount()) {
                const int32_t surplus = l.NbLignesAffichees() + part - l.RowCount();
                l.SetNbLignesAffichees(l.RowCount());
                FOuvertes[p] = false;
                Distribuer(surplus);
            } else {
                l.SetNbLignesAffichees(l.NbLignesAffichees() + part);
                if (l.NbLignesAffichees() >= l.RowCount())
                    FOuvertes[p] = false;
            }
            A -= part;
            --n;
        }
        if (std::find(FOuvertes.begin(), FOuvertes.end(), true) == FOuvertes.end())
            return;
    }
}

void TOvMultiListes::Repartir() {
    // Hiding and placing the lists must not lay them out again from inside.
    if (ListCount() <= 0 || FEnRepartition)
        return;
    FEnRepartition = true;
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{FEnRepartition};
    const bool visible = Visible();
    SetVisible(false);
    const int32_t pas = FListes.front()->DefaultRowHeight() + 1;
    const int32_t r = pas > 0 ? Height() / pas : 0;
    PourChaqueListe([](TOvMListe& l) { l.SetNbLignesAffichees(0); });
    FOuvertes.assign(FOrdre.size(), true);
    Distribuer(r);
    FOuvertes.assign(FOrdre.size(), false);
    TOvMListe* precedente = nullptr;
    for (const auto& l : FListes) {
        l->SetVisible(false);
        const int32_t haut = precedente ? precedente->Top() + precedente->Height() - 1 : 0;
        l->SetBounds(l->Left(), haut, Width(), l->HauteurAffichee());
        if (l->RowCount() > 1)
            l->Liste().AmenerDansVue({0, 1});
        l->SetVisible(true);
        precedente = l.get();
    }
    SetVisible(visible);
}

void TOvMultiListes::Resize() {
    if (!FListes.empty())
        Repartir();
    TPanneauListe::Resize();
}

void TOvMultiListes::Paint() {
    // The skin is taken at the first paint, when the companion has none yet.
    if (FSkinnable && !FSkinnable->IsInitialized())
        FSkinnable->InitSiNecessaire();
    TPanneauListe::Paint();
}

} // namespace vsm
