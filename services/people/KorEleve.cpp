#include "services/people/KorEleve.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/RequetesVisu_Etablissement.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_MEF.h"
#include "platform/rtl/Chaines.h"
#include "services/grades/KorOutils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vsm {

namespace {

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }
TXiEleve& Eleves() { return Base().Xi<TXiEleve>(); }

const TypeEleve* Eleve(uint32_t ANumero) { return ANumero ? Eleves().Contenu(ANumero) : nullptr; }
const TypeEleve* EleveCourant() { return Eleve(Courant(Eleves())); }

// The student's record, or an empty record for a number of no student.
TypeEleve LireOuVide(uint32_t ANumero) {
    if (const TypeEleve* e = Eleve(ANumero))
        return *e;
    TypeEleve vide{};
    return vide;
}

// True when every student of the array gives the same value.
template <class F>
bool Meme(std::span<const uint32_t> AEleves, F AValeur) {
    if (AEleves.size() < 2)
        return true;
    const TypeEleve premier = LireOuVide(AEleves[0]);
    for (size_t i = 1; i < AEleves.size(); ++i)
        if (!(AValeur(LireOuVide(AEleves[i])) == AValeur(premier)))
            return false;
    return true;
}

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros.data(), ANumeros.size()));
}

void Repartir(std::span<const uint32_t> AEleves, Type3Etats TypeEleve::*AChamp, TCardinalDynArray& AOui,
              TCardinalDynArray& ANon) {
    std::vector<uint32_t> oui, non;
    for (const uint32_t n : AEleves) {
        const TypeEleve* e = Eleve(n);
        if (!e)
            continue;
        if (e->*AChamp == TE_Oui)
            oui.push_back(n);
        else if (e->*AChamp == TE_Non)
            non.push_back(n);
    }
    AOui = EnTableau(oui);
    ANon = EnTableau(non);
}

// The walk of ANumeros with the student cursor on each; put back after.
int32_t Parcourir(const TCardinalDynArray& ANumeros, KorEleve::TRappelParcoursEleve ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    TXiEleve& eleves = base.Xi<TXiEleve>();
    TCurseurSauve garde(eleves);
    for (const uint32_t n : ANumeros) {
        if (!eleves.GestionCourant()->Acceder(n))
            continue;
        if (const int32_t reponse = ARappel(&base, AData))
            return reponse;
    }
    return 0;
}

// Runs AFaire with the cursor on the student, then puts it back; AFaire
// does not run when the cursor cannot stand on him.
template <class R, class F>
R SurEleve(uint32_t ANumero, R ADefaut, F AFaire) {
    TXiEleve& eleves = Eleves();
    TCurseurSauve garde(eleves);
    if (!ANumero || !eleves.GestionCourant()->Acceder(ANumero))
        return ADefaut;
    return AFaire();
}

QString NomClasse(uint32_t AClasse) {
    const TypeClasse* classe = AClasse ? Base().Xi<TXiClasse>().Contenu(AClasse) : nullptr;
    return classe ? classe->Nom : QString();
}

// Cuts ATexte at its first blank when it lies after the first character:
// true with the word before it in AMot and the rest after it in AReste;
// otherwise false and the whole text in AMot.
bool CouperAuBlanc(const QString& ATexte, QString& AMot, QString& AReste) {
    const qsizetype p = ATexte.indexOf(QLatin1Char(' '));
    if (p < 1) {
        AMot = ATexte;
        AReste.clear();
        return false;
    }
    AMot = ATexte.left(p);
    AReste = ATexte.mid(p + 1);
    return true;
}

} // namespace

// --- TEleve

uint32_t TEleve::GetArticleNumero(TBaseXiAmb& ABase, const TypeEleve& AEleve) {
    TXiEleve& eleves = ABase.Xi<TXiEleve>();
    TIndexComparaison_* index = eleves.IndexNomPrenomDateNaissance();
    bool trouve = false;
    const uint32_t rang = index->Rechercher(&AEleve, 3, trouve);
    if (rang > index->Nombre())
        return 0;
    const uint32_t numero = index->NumeroParRang(rang);
    const TypeEleve* e = eleves.Contenu(numero);
    if (!e || e->Nom != AEleve.Nom || e->Prenom != AEleve.Prenom || e->InfoNaissance.Date != AEleve.InfoNaissance.Date)
        return 0;
    return numero;
}

uint32_t TEleve::GetArticleNumero(const TypeEleve& AEleve) { return GetArticleNumero(Base(), AEleve); }

bool TEleve::IneValid(const QString& AIne) { return !Trim(AIne).isEmpty(); }

TCardinalDynArray TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale(std::span<const uint32_t> AEleves) {
    std::vector<uint32_t> liste;
    TXiEleve& eleves = Eleves();
    for (const uint32_t n : AEleves) {
        TypeEleve e;
        eleves.LireArticle(n, e);
        if (e.OptionLangueRegionaleA2)
            liste.push_back(n);
    }
    return EnTableau(liste);
}

QString TEleve::StrNomEtPrenom(uint32_t ANumero) {
    TypeEleve e;
    Eleves().LireArticle(ANumero, e);
    return e.Nom + QLatin1Char(' ') + e.Prenom;
}

QString TEleve::StrOptionLangueRegionaleActive(uint32_t ANumero) {
    const TypeEleve* e = Eleve(ANumero);
    return e && e->OptionLangueRegionaleA2 ? QStringLiteral("O") : QStringLiteral("N");
}

namespace KorEleve {

// --- Searches and positioning

bool AccederParIdent(uint32_t AIdent) {
    TXiEleve& eleves = Eleves();
    for (const uint32_t n : eleves.Numeros())
        if (const TypeEleve* e = eleves.Contenu(n); e && e->Ident == AIdent)
            return eleves.GestionCourant()->Acceder(n);
    return false;
}

bool AccederParNumeroNational(const QString& ANumeroNational) {
    TXiEleve& eleves = Eleves();
    TIndexComparaison_* index = eleves.IndexNumeroNational();
    TypeEleve cle{};
    cle.NumeroNational = ANumeroNational;
    bool trouve = false;
    const uint32_t rang = index->Rechercher(&cle, 1, trouve);
    if (rang > index->Nombre())
        return false;
    const uint32_t numero = index->NumeroParRang(rang);
    eleves.GestionCourant()->Acceder(numero);
    const TypeEleve* e = eleves.Contenu(numero);
    return trouve && e && e->NumeroNational == ANumeroNational;
}

uint32_t NumeroDeNumeroNational(const QString& ANumeroNational) {
    TXiEleve& eleves = Eleves();
    TypeEleve cle{};
    cle.NumeroNational = ANumeroNational;
    for (const uint32_t n : eleves.IndexNumeroNational()->ChercherNumeros(cle, 1))
        if (const TypeEleve* e = eleves.Contenu(n); e && e->NumeroNational == ANumeroNational)
            return n;
    return 0;
}

bool AccederParNomApproche(const QString& ANom) {
    TXiEleve& eleves = Eleves();
    TIndexComparaison_* index = eleves.IndexNomPrenomDateNaissance();
    if (index->Nombre() == 0)
        return false;
    TypeEleve cle{};
    cle.Nom = ANom;
    bool trouve = false;
    const uint32_t rang = std::min(index->Rechercher(&cle, 3, trouve), index->Nombre());
    const uint32_t numero = index->NumeroParRang(rang);
    eleves.GestionCourant()->Acceder(numero);
    const TypeEleve* e = eleves.Contenu(numero);
    return e && e->Ident > 1;
}

bool AccederParNomApprocheParmiExtraits(const QString& ANom) {
    TXiEleve& eleves = Eleves();
    TIndexComparaison_* index = eleves.IndexExtrait();
    if (index->Nombre() == 0)
        return false;
    TypeEleve cle{};
    cle.EstExtrait = true;
    cle.Nom = ANom;
    bool trouve = false;
    const uint32_t rang = std::min(index->Rechercher(&cle, 3, trouve), index->Nombre());
    const uint32_t numero = index->NumeroParRang(rang);
    eleves.GestionCourant()->Acceder(numero);
    const TypeEleve* e = eleves.Contenu(numero);
    return e && e->Ident != 0;
}

// --- Counts and walks

uint32_t NombreEleves() { return Eleves().NombreArticles(); }

uint32_t NombreTotalEleves() { return NombreEleves(); }

uint32_t NombreElevesExtraits() {
    // The extracted students come first in the extraction order: their count
    // is the rank of the first one not extracted, less one.
    TXiEleve& eleves = Eleves();
    uint32_t nombre = 0;
    for (const uint32_t n : eleves.IndexExtrait()->Numeros()) {
        const TypeEleve* e = eleves.Contenu(n);
        if (!e || !e->EstExtrait)
            break;
        ++nombre;
    }
    return nombre;
}

int32_t ParcourirElevesExtraits(TRappelParcoursEleve ARappel, void* AData) {
    TXiEleve& eleves = Eleves();
    std::vector<uint32_t> extraits;
    for (const uint32_t n : eleves.IndexExtrait()->Numeros()) {
        const TypeEleve* e = eleves.Contenu(n);
        if (!e || !e->EstExtrait)
            break;
        extraits.push_back(n);
    }
    return Parcourir(EnTableau(extraits), ARappel, AData);
}

int32_t ParcourirEleves(TRappelParcoursEleve ARappel, void* AData) {
    return Parcourir(Eleves().Numeros(), ARappel, AData);
}

TDateTime DateSortieEtablissement(uint32_t ANumero) {
    const TypeEleve* e = Eleve(ANumero);
    return e ? e->DateSortieEtablissement : 0.0;
}

// --- Tests over a selection

bool MemeRegime(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.ScolariteActive.NumeroRegimeEleve; });
}
bool MemeMEF(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.ScolariteActive.NumeroMEF; });
}
bool MemeDernierEtablissement(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.NumeroDernierEtablissement; });
}
bool MemeStatut(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.ScolariteActive.NumeroStatutEleve; });
}
bool MemeSexe(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.InfoNaissance.Sexe; });
}
bool MemeRedoublant(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.ScolariteActive.Redoublant; });
}
bool MemeAdhesionTransport(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.AdhesionTransport; });
}
bool MemePaysNationalite(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.InfoNaissance.NumeroPaysNat; });
}
bool MemeVilleNaissance(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.InfoNaissance.NumeroVilleNaissance; });
}
bool MemePaysNaissance(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.InfoNaissance.NumeroPaysNaissance; });
}
bool MemeDateEntree(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.DateEntreeEtablissement; });
}
bool MemeDateSortie(std::span<const uint32_t> AEleves) {
    return Meme(AEleves, [](const TypeEleve& E) { return E.DateSortieEtablissement; });
}

// --- Splits

void RepartirSelonASSR1(std::span<const uint32_t> AEleves, TCardinalDynArray& AOui, TCardinalDynArray& ANon) {
    Repartir(AEleves, &TypeEleve::ASSR1, AOui, ANon);
}
void RepartirSelonASSR2(std::span<const uint32_t> AEleves, TCardinalDynArray& AOui, TCardinalDynArray& ANon) {
    Repartir(AEleves, &TypeEleve::ASSR2, AOui, ANon);
}
void RepartirSelonPSC1(std::span<const uint32_t> AEleves, TCardinalDynArray& AOui, TCardinalDynArray& ANon) {
    Repartir(AEleves, &TypeEleve::PSC1, AOui, ANon);
}
void RepartirSelonAPER(std::span<const uint32_t> AEleves, TCardinalDynArray& AOui, TCardinalDynArray& ANon) {
    Repartir(AEleves, &TypeEleve::APER, AOui, ANon);
}
void RepartirSelonAPS(std::span<const uint32_t> AEleves, TCardinalDynArray& AOui, TCardinalDynArray& ANon) {
    Repartir(AEleves, &TypeEleve::APS, AOui, ANon);
}

// --- Display texts

QString NomEtPrenom(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
    QString texte;
    if (Eleve(ANumero))
        Base().Requetes<TRequetesVisuEleve>().NomEtPrenom(ANumero, AMode, texte);
    return texte;
}

QString NomPrenomEleveCourant() { return NomEtPrenom(Courant(Eleves()), MNP_Nom_PremierPrenomFormatte); }

QString NomPrenomFormate(uint32_t ANumero) { return NomEtPrenom(ANumero, MNP_Nom_PremierPrenomFormatte); }

QString PremierPrenomFormateEleveCourant() {
    QString texte;
    if (const TypeEleve* e = EleveCourant())
        Base().Requetes<TRequetesVisuEleve>().PrenomFormate(*e, texte);
    return texte;
}

QString NomsClassesEleve(uint32_t ANumero, TDateTime ADateDebut, TDateTime ADateFin) {
    if (!Eleve(ANumero))
        return QString();
    TCardinalDynArray classes;
    Base().Requetes<TRequetesEleve>().GetClassesDEleve(ANumero, ADateDebut, ADateFin, classes);
    // In the class table's order of names.
    TCardinalDynArray ordonnees = Base().Xi<TXiClasse>().IndexNom()->TrierNumeros(
        std::span<const uint32_t>(classes.begin(), classes.size()), true);
    QStringList noms;
    for (const uint32_t c : ordonnees)
        noms << NomClasse(c);
    return noms.join(QStringLiteral(", "));
}

QString NomsClassesEleveCourant(TDateTime ADateDebut, TDateTime ADateFin) {
    return NomsClassesEleve(Courant(Eleves()), ADateDebut, ADateFin);
}

QString NomClasseEleveCourantALaDate(TDateTime ADate) {
    const uint32_t eleve = Courant(Eleves());
    return Eleve(eleve) ? NomClasse(Base().Requetes<TRequetesEleve>().GetClasseDEleveALaDate(eleve, ADate)) : QString();
}

QString NomClasseEleve(uint32_t ANumero, TDateTime ADateDebut, TDateTime ADateFin) {
    return Eleve(ANumero) ? NomClasse(Base().Requetes<TRequetesEleve>().GetClasseDEleve(ANumero, ADateDebut, ADateFin))
                          : QString();
}

QString NomClasseEleveCourant(TDateTime ADateDebut, TDateTime ADateFin) {
    return NomClasseEleve(Courant(Eleves()), ADateDebut, ADateFin);
}

QString LibelleMEFEleve(uint32_t ANumero) {
    const TypeEleve* e = Eleve(ANumero);
    if (!e || e->ScolariteActive.NumeroMEF == 0)
        return QString();
    const TypeMEF* mef = Base().Xi<TXiMEF>().Contenu(e->ScolariteActive.NumeroMEF);
    return mef ? mef->LibelleLong : QString();
}

QString LibelleMEFEleveCourant() { return LibelleMEFEleve(Courant(Eleves())); }

QString NomDernierEtablissementEleve(uint32_t ANumero, bool AAvecRNE, bool AAvecVille) {
    const TypeEleve* e = Eleve(ANumero);
    if (!e || !Base().Xi<TXiEtablissement>().ExisteArticle(e->NumeroDernierEtablissement))
        return QString();
    QString texte;
    Base().Requetes<TRequetesVisuEtablissement>().NomComplet(e->NumeroDernierEtablissement, AAvecRNE, AAvecVille,
                                                             texte);
    return texte;
}

QString NomDernierEtablissementEleveCourant(bool AAvecRNE, bool AAvecVille) {
    return NomDernierEtablissementEleve(Courant(Eleves()), AAvecRNE, AAvecVille);
}

QString LibelleNiveauASSR(TypeNiveauASSR ANiveau) {
    switch (ANiveau) {
    case ASSR_Niveau1:
        return QStringLiteral("Niveau") + QStringLiteral(" 1");
    case ASSR_Niveau2:
        return QStringLiteral("Niveau") + QStringLiteral(" 2");
    case ASSR_Tous:
        return QStringLiteral("Niveaux") + QStringLiteral(" 1 et 2");
    case ASSR_Aucun:
        break;
    }
    return QStringLiteral("Aucune");
}

QString NumeroNationalEleve(uint32_t ANumero) {
    const TypeEleve* e = Eleve(ANumero);
    return e ? e->NumeroNational : QString();
}

QString NumeroNationalEleveCourant() { return NumeroNationalEleve(Courant(Eleves())); }

QString DateNaissanceEleve(uint32_t ANumero) {
    const TypeEleve* e = Eleve(ANumero);
    return e && e->InfoNaissance.Date > 0 ? DateToStr(e->InfoNaissance.Date) : QString();
}

QString DateNaissanceEleveCourant() { return DateNaissanceEleve(Courant(Eleves())); }

TypeLoginChiffre LoginEleve(uint32_t ANumero) {
    TypeLoginChiffre login;
    if (Eleve(ANumero))
        Base().Requetes<TRequetesAuthentifiantEleve>().LireLogin(ANumero, login);
    return login;
}

TypeLoginChiffre LoginEleveCourant() { return LoginEleve(Courant(Eleves())); }

TypeLoginChiffre LoginENTEleve(uint32_t ANumero) {
    TypeLoginChiffre login;
    if (Eleve(ANumero))
        Base().Requetes<TRequetesAuthentifiantEleve>().LireLoginENT(ANumero, login);
    return login;
}

TypeLoginChiffre LoginENTEleveCourant() { return LoginENTEleve(Courant(Eleves())); }

TypeMotDePasseChiffre MotDePasseEleve(uint32_t ANumero) {
    TypeMotDePasseChiffre motDePasse;
    if (Eleve(ANumero))
        Base().Requetes<TRequetesAuthentifiantEleve>().LireMotDePassePourAffichage(ANumero, motDePasse);
    return motDePasse;
}

TypeMotDePasseChiffre MotDePasseEleveCourant() { return MotDePasseEleve(Courant(Eleves())); }

bool MotDePasseMasqueEleveCourant() {
    const uint32_t eleve = Courant(Eleves());
    return Eleve(eleve) && Base().Requetes<TRequetesAuthentifiantEleve>().EstMotDePasseMasque(eleve);
}

void DecouperEnTroisMots(const QString& ATexte, QString& AMot1, QString& AMot2, QString& AReste) {
    AMot1.clear();
    AMot2.clear();
    AReste.clear();
    QString suite;
    if (!CouperAuBlanc(ATexte, AMot1, suite))
        return;
    QString reste;
    if (CouperAuBlanc(suite, AMot2, reste))
        AReste = reste;
}

} // namespace KorEleve

namespace KorOrientationEleve {

QString LibelleOrigineSaisie(TypeOrigineSaisieOrientation AOrigine) {
    switch (AOrigine) {
    case OSO_Internet:
        return QStringLiteral("Internet");
    case OSO_Korvane:
        return QStringLiteral("KORVANE");
    case OSO_Vesmarin:
        return QStringLiteral("Vesmarin");
    default:
        return QString();
    }
}

uint32_t RangDeGenre(uint32_t AGenre) {
    switch (AGenre) {
    case 1:
        return 4;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return 0;
    }
}

QString HeureEnChaine(TDateTime AHeure) {
    // Whole minutes of the time of day, rounded as the clock shows them.
    const int64_t minutes = std::llround((AHeure - std::floor(AHeure)) * MinsPerDay);
    const int64_t h = minutes / 60;
    const int64_t m = minutes % 60;
    if (h > 0)
        return QString::number(h) + QStringLiteral("h") + (m < 10 ? QStringLiteral("0") : QString()) +
               QString::number(m);
    return QString::number(m) + QStringLiteral("min");
}

} // namespace KorOrientationEleve

} // namespace vsm
