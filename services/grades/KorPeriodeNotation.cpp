#include "services/grades/KorPeriodeNotation.h"

#include "core/containers/Stockage.h"
#include "core/objects/Chaine.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_Service.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorOutils.h"

#include <map>

namespace vsm {

namespace {

// The article numbers of the official periods.
constexpr uint32_t cT1 = 1, cT2 = 2, cT3 = 3, cS1 = 4, cS2 = 5, cAnnee = 6;

struct TEtatPeriode {
    TypePeriodeNotationCalcul Calcul;
    TypeChoixNotation Choix = TypeChoixNotation::NotationParDefaut;
    TypeChoixNotation ChoixCopie = TypeChoixNotation::NotationParDefaut;
    bool Drapeau = false;
    TypeGenreNotation Genre = TypeGenreNotation::Trimestrielle;
    uint32_t Periode = 0;
};

struct TEtatModule {
    TEtatPeriode Courant;
    TEtatPeriode Sauve;
    std::map<uint32_t, TypeChoixParGenreNotation> ChoixParBase;
    std::array<uint32_t, 3> Couleurs{};
};

TEtatModule& Etat() {
    static TEtatModule etat;
    return etat;
}

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

TBaseXiAmb* BaseDeNumero(uint32_t ANumeroBase) {
    const uint32_t avant = DefinirBaseCourante(ANumeroBase);
    TBaseXiAmb* base = nullptr;
    try {
        base = &Base();
    } catch (...) {
        DefinirBaseCourante(avant);
        throw;
    }
    DefinirBaseCourante(avant);
    return base;
}

TXiPeriodeNotation& Periodes() { return Base().Xi<TXiPeriodeNotation>(); }
TParametresAnnee& Annee() { return Base().ParametresAnnee(); }

const TypePeriodeNotation* Periode(uint32_t ANumero) { return ANumero ? Periodes().Contenu(ANumero) : nullptr; }

// The official rank of a period: pnTrimestre1 to pnAnnuelle, pnUtilisateur
// for any other number.
TypeGenrePeriodeNotation Rang(uint32_t ANumero) {
    return ANumero ? Periodes().GetGenrePeriodeOfficielle(ANumero) : pnUtilisateur;
}
uint32_t NumeroDeRang(TypeGenrePeriodeNotation ARang) { return Periodes().GetNumeroPeriodeOfficielle(ARang); }

const QString& LibelleOfficiel(TypeGenrePeriodeNotation ARang) {
    static const QString libelles[] = {QStringLiteral("Trimestre 1"), QStringLiteral("Trimestre 2"),
                                       QStringLiteral("Trimestre 3"), QStringLiteral("Semestre 1"),
                                       QStringLiteral("Semestre 2"),  QStringLiteral("Annuelle")};
    return libelles[ARang];
}

uint8_t Choix(TypeGenreNotation AGenre) { return ChoixParGenreNotation()[size_t(AGenre)]; }

bool ParPeriodeDeLien() {
    TXiRelationDevoirService& liens = Base().Xi<TXiRelationDevoirService>();
    const TypeRelationDevoirService* lien =
        liens.GestionCourant() ? liens.Contenu(liens.GestionCourant()->Numero()) : nullptr;
    const uint32_t courante = Etat().Courant.Periode;
    return lien && (lien->NumeroPeriodeNotationPrincipale == courante ||
                    lien->NumeroPeriodeNotationSecondaire == courante);
}

bool DansPeriodeCalcul(std::optional<uint32_t> AClasse, bool AStrict) {
    TBaseXiAmb& base = Base();
    TXiDevoir& devoirs = base.Xi<TXiDevoir>();
    TXiRelationDevoirService& liens = base.Xi<TXiRelationDevoirService>();
    TXiService& services = base.Xi<TXiService>();
    const uint32_t numeroDevoir = devoirs.GestionCourant() ? devoirs.GestionCourant()->Numero() : 0;
    const TypeDevoir* devoir = numeroDevoir ? devoirs.Contenu(numeroDevoir) : nullptr;
    if (!devoir)
        return false;
    const TDateTime date = devoir->DateDevoir;
    TCurseurSauve curseurLiens(liens.GestionCourant());
    TCurseurSauve curseurServices(services.GestionCourant());
    TCardinalDynArray numeros;
    liens.ListerRelationsDeDevoir(numeroDevoir, numeros);
    for (uint32_t numeroLien : numeros) {
        const TypeRelationDevoirService* lien = liens.Contenu(numeroLien);
        const TypeService* service = lien ? services.Contenu(lien->NumeroService) : nullptr;
        if (!service)
            continue;
        liens.GestionCourant()->Acceder(numeroLien);
        services.GestionCourant()->Acceder(lien->NumeroService);
        if (AClasse && *AClasse != 0 && service->NumeroClasse != *AClasse)
            continue;
        if (!PeriodeCorrespondALaPeriodeCalcul(lien->NumeroPeriodeNotationPrincipale, AStrict) &&
            !PeriodeCorrespondALaPeriodeCalcul(lien->NumeroPeriodeNotationSecondaire, AStrict))
            continue;
        if (AClasse) {
            const uint32_t classe = *AClasse != 0 ? *AClasse : service->NumeroClasse;
            const TRequetesEleve& eleves = base.Requetes<TRequetesEleve>();
            const uint32_t nombre = service->NumeroGroupe != 0
                                        ? eleves.NombreElevesDeClasseDansGroupe(classe, service->NumeroGroupe, date, date)
                                        : eleves.NombreElevesDeClasse(classe, date, date);
            if (nombre == 0)
                continue;
        }
        return true;
    }
    return false;
}

} // namespace

// --- TPeriodeNotation

uint32_t TPeriodeNotation::GetArticleNumero(const QString& ALibelle) { return GetArticleNumero(BaseCourante(), ALibelle); }

uint32_t TPeriodeNotation::GetArticleNumero(uint32_t A_IBase, const QString& ALibelle) {
    TXiPeriodeNotation& periodes = BaseDeNumero(A_IBase)->Xi<TXiPeriodeNotation>();
    const uint32_t numero = periodes.GetNumeroParLibelle(ALibelle);
    const TypePeriodeNotation* article = numero ? periodes.Contenu(numero) : nullptr;
    if (!article || Chaine::ComparerSansCasseNiAccents(article->Libelle.trimmed(), ALibelle.trimmed()) != 0)
        return 0;
    return numero;
}

TypePeriodeNotationOfficielle TPeriodeNotation::GetPeriodeOfficielle(TypeGenreNotation AGenreNotation, TDateTime ADate) {
    const TParametresAnnee& annee = Annee();
    if (ADate < annee.PremiereDate() || ADate >= annee.DerniereDate())
        return TypePeriodeNotationOfficielle::PeriodeContinue;
    switch (AGenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        if (ADate <= annee.GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierTrimestre))
            return TypePeriodeNotationOfficielle::PremierTrimestre;
        if (ADate <= annee.GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondTrimestre))
            return TypePeriodeNotationOfficielle::SecondTrimestre;
        return TypePeriodeNotationOfficielle::TroisiemeTrimestre;
    case TypeGenreNotation::Semestrielle:
        if (ADate <= annee.GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierSemestre))
            return TypePeriodeNotationOfficielle::PremierSemestre;
        return TypePeriodeNotationOfficielle::SecondSemestre;
    default:
        return TypePeriodeNotationOfficielle::PeriodeContinue;
    }
}

uint32_t TPeriodeNotation::GetArticleNumero(TypeGenreNotation AGenreNotation, TDateTime ADate) {
    switch (AGenreNotation) {
    case TypeGenreNotation::Trimestrielle:
    case TypeGenreNotation::Semestrielle: {
        const TypePeriodeNotationOfficielle p = GetPeriodeOfficielle(AGenreNotation, ADate);
        if (p == TypePeriodeNotationOfficielle::PeriodeContinue)
            return 0;
        return GetArticleNumero(LibelleOfficiel(TypeGenrePeriodeNotation(p)));
    }
    case TypeGenreNotation::Annuelle: {
        const TParametresAnnee& annee = Annee();
        if (ADate < annee.PremiereDate() || ADate >= annee.DerniereDate())
            return 0;
        return GetArticleNumero(LibelleOfficiel(pnAnnuelle));
    }
    default:
        return 0;
    }
}

bool TPeriodeNotation::EstUnePeriodeNotationOfficielle(const TypePeriodeNotation& AArticle) {
    return AArticle.OrigineCreation >= OCPN_Pre_Trimestre1 && AArticle.OrigineCreation <= OCPN_Pre_Annuelle;
}

bool TPeriodeNotation::EstUnePeriodeNotationOfficielle(uint32_t ANumero) {
    const TypePeriodeNotation* article = Periode(ANumero);
    return article && EstUnePeriodeNotationOfficielle(*article);
}

QString TPeriodeNotation::StrLibelle(uint32_t ANumero) {
    const TypePeriodeNotation* article = Periode(ANumero);
    return article ? article->Libelle : QString();
}

bool TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation AGenreNotation,
                                                                        uint32_t ANumeroPeriodeNotation) {
    if (ANumeroPeriodeNotation == 0 || ANumeroPeriodeNotation > cAnnee)
        return true;
    switch (AGenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        return ANumeroPeriodeNotation <= cT3;
    case TypeGenreNotation::Semestrielle:
        return ANumeroPeriodeNotation == cS1 || ANumeroPeriodeNotation == cS2;
    case TypeGenreNotation::Annuelle:
        return ANumeroPeriodeNotation == cAnnee;
    default:
        return true;
    }
}

// --- TUtilitairePeriodeNotation

uint32_t TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(TypeGenreNotation AGenreNotation) {
    const bool trimestres = AGenreNotation == TypeGenreNotation::Trimestrielle;
    const bool semestres = AGenreNotation == TypeGenreNotation::Semestrielle;
    switch (Choix(AGenreNotation)) {
    case 1:
        return AGenreNotation == TypeGenreNotation::Annuelle ? cAnnee : 0;
    case 2:
        return trimestres ? cT1 : semestres ? cS1 : 0;
    case 3:
        return trimestres ? cT2 : semestres ? cS2 : 0;
    case 4:
        return trimestres ? cT3 : 0;
    default:
        return 0;
    }
}

uint32_t TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(uint32_t ANumeroPeriode) {
    const TypePeriodeNotation* article = Periode(ANumeroPeriode);
    if (!article)
        return 0;
    switch (article->InfosPeriodeNotation.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        return ANumeroPeriode >= cT1 && ANumeroPeriode <= cT3 ? ANumeroPeriode + 1 : 0;
    case TypeGenreNotation::Semestrielle:
        return ANumeroPeriode == cS1 ? 2 : ANumeroPeriode == cS2 ? 3 : 0;
    case TypeGenreNotation::Annuelle:
        return ANumeroPeriode == cAnnee ? 1 : 0;
    default:
        return 0;
    }
}

// --- State

TypePeriodeNotationCalcul& PeriodeNotationCalcul() { return Etat().Courant.Calcul; }
TypeChoixNotation ChoixNotationCourant() { return Etat().Courant.Choix; }
void SetChoixNotationCourant(TypeChoixNotation AChoix) { Etat().Courant.Choix = AChoix; }
TypeChoixNotation ChoixNotationCourantCopie() { return Etat().Courant.ChoixCopie; }
void SetChoixNotationCourantCopie(TypeChoixNotation AChoix) { Etat().Courant.ChoixCopie = AChoix; }
bool DrapeauChoixNotation() { return Etat().Courant.Drapeau; }
void SetDrapeauChoixNotation(bool AValeur) { Etat().Courant.Drapeau = AValeur; }
TypeGenreNotation GenreNotationCourant() { return Etat().Courant.Genre; }
void SetGenreNotationCourant(TypeGenreNotation AGenre) { Etat().Courant.Genre = AGenre; }
uint32_t NumeroPeriodeNotationCourante() { return Etat().Courant.Periode; }
void SetNumeroPeriodeNotationCourante(uint32_t ANumero) { Etat().Courant.Periode = ANumero; }

TypeChoixParGenreNotation& ChoixParGenreNotation() {
    return Etat().ChoixParBase.try_emplace(BaseCourante(), cChoixParGenreNotationParDefaut).first->second;
}

const std::array<uint32_t, 3>& CouleursPeriodeNotation() { return Etat().Couleurs; }

void InitialiserPeriodeNotationCourante(const std::vector<uint32_t>& APeriodes) {
    TEtatPeriode& etat = Etat().Courant;
    TypeChoixParGenreNotation& choix = ChoixParGenreNotation();
    choix = cChoixParGenreNotationParDefaut;
    for (auto it = APeriodes.rbegin(); it != APeriodes.rend(); ++it) {
        const TypeGenrePeriodeNotation rang = Rang(*it);
        if (rang >= pnTrimestre2 && rang <= pnAnnuelle) {
            etat.Choix = TypeChoixNotation::NotationParDefaut;
            etat.Periode = *it;
            if (rang <= pnTrimestre3) {
                etat.Genre = TypeGenreNotation::Trimestrielle;
                choix[size_t(TypeGenreNotation::Trimestrielle)] = uint8_t(rang + 2);
            } else if (rang <= pnSemestre2) {
                etat.Genre = TypeGenreNotation::Semestrielle;
                choix[size_t(TypeGenreNotation::Semestrielle)] = uint8_t(rang - 1);
            } else {
                etat.Genre = TypeGenreNotation::Annuelle;
                choix[size_t(TypeGenreNotation::Annuelle)] = 1;
            }
        } else {
            etat.Genre = TypeGenreNotation::Trimestrielle;
            etat.Choix = TypeChoixNotation::NotationParDefaut;
            etat.Periode = cT1;
            choix = cChoixParGenreNotationParDefaut;
        }
    }
    etat.Drapeau = false;
    etat.ChoixCopie = etat.Choix;
    CalculerPeriodeNotationCalcul(etat.Calcul);
    Etat().Couleurs = {0xE2A2E2, 0x56EFF8, 0xE2D2A2};
}

void SauverPeriodeNotationCalcul() { Etat().Sauve = Etat().Courant; }

void RestaurerPeriodeNotationCalcul() {
    TEtatPeriode& courant = Etat().Courant;
    const TEtatPeriode& sauve = Etat().Sauve;
    courant.Calcul = sauve.Calcul;
    courant.Periode = sauve.Periode;
    courant.Choix = sauve.Choix;
    courant.Genre = sauve.Genre;
}

void CalculerPeriodeNotationCalcul(TypePeriodeNotationCalcul& ACalcul) {
    const TEtatPeriode& etat = Etat().Courant;
    ACalcul = TypePeriodeNotationCalcul();
    switch (etat.Choix) {
    case TypeChoixNotation::NotationParDefaut:
    case TypeChoixNotation::ParPeriode:
        ACalcul = Periodes().GetPeriodeNotationCalcul(etat.Periode);
        break;
    case TypeChoixNotation::EntreDates:
        ACalcul.DateDebutNotation = Annee().DateNotationDebut();
        ACalcul.DateFinNotation = Annee().DateNotationFin();
        break;
    case TypeChoixNotation::TousLesDevoirs:
    case TypeChoixNotation::AnneeComplete:
        ACalcul.DateDebutNotation = Annee().PremiereDate();
        ACalcul.DateFinNotation = Annee().DerniereDate();
        break;
    }
    ACalcul.ChoixNotation = etat.Choix;
}

// --- Routines

void LibellePeriode(uint32_t ANumeroPeriode, QString& ALibelle) { ALibelle = TPeriodeNotation::StrLibelle(ANumeroPeriode); }

void LibelleTrimestre(int32_t ARang, QString& ALibelle) {
    ALibelle = ARang >= 0 && ARang <= 2 ? LibelleOfficiel(TypeGenrePeriodeNotation(pnTrimestre1 + ARang)) : QString();
}

void LibelleSemestre(int32_t ARang, QString& ALibelle) {
    ALibelle = ARang >= 0 && ARang <= 1 ? LibelleOfficiel(TypeGenrePeriodeNotation(pnSemestre1 + ARang)) : QString();
}

namespace {

template <class TNumeros>
bool Parcourir(const TNumeros& ANumeros, TRappelParcoursBase ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    TXiPeriodeNotation& periodes = base.Xi<TXiPeriodeNotation>();
    TCurseurSauve curseur(periodes.GestionCourant());
    bool resultat = false;
    for (uint32_t n : ANumeros) {
        periodes.GestionCourant()->Acceder(n);
        resultat = ARappel(&base, AData);
        if (resultat)
            break;
    }
    return resultat;
}

} // namespace

bool ParcourirPeriodesNotation(TRappelParcoursBase ARappel, void* AData) {
    return Parcourir(Periodes().IndexLibelle()->Numeros(), ARappel, AData);
}

bool ParcourirPeriodesNotationOfficielles(TRappelParcoursBase ARappel, void* AData) {
    std::vector<uint32_t> officielles;
    for (uint32_t n : Periodes().Numeros())
        if (Rang(n) != pnUtilisateur)
            officielles.push_back(n);
    return Parcourir(officielles, ARappel, AData);
}

bool AjouterGenreNotationDeLaClasse(TBaseXiAmb* ABase, void* AData) {
    TXiClasse& classes = ABase->Xi<TXiClasse>();
    const TypeClasse* classe = classes.GestionCourant() ? classes.Contenu(classes.GestionCourant()->Numero()) : nullptr;
    if (classe && AData)
        *static_cast<TypeEnsembleGenreNotation*>(AData) |= EnsembleGenreNotation(classe->GenreNotation);
    return false;
}

TDateTime DebutDeSemaine(TBaseXiAmb* ABase) {
    const int32_t premier = int32_t(ABase->ParametresGrille().PremierJourSemaine());
    TDateTime jour = Date();
    for (int i = 0; i < 7 && DayOfWeek(jour) != premier; ++i)
        jour -= 1;
    return jour;
}

void JourCourantDansAnnee(TypeIntervalDateTime& AIntervalle) {
    const TParametresAnnee& annee = Annee();
    TDateTime jour = Date();
    if (jour < annee.PremiereDate())
        jour = annee.PremiereDate();
    else if (jour > annee.DerniereDate())
        jour = annee.DerniereDate();
    AIntervalle.Initialiser(jour, jour);
}

void ListePeriodesOfficiellesOuvertes(std::vector<uint32_t>& APeriodes) {
    APeriodes.clear();
    TBaseXiAmb& base = Base();
    TXiClasse& classes = base.Xi<TXiClasse>();
    TXiService& services = base.Xi<TXiService>();
    TXiRelationPeriodeNotationClasse& relations = base.Xi<TXiRelationPeriodeNotationClasse>();
    uint8_t masque = 0;
    for (uint32_t n : classes.EnumererNumeros()) {
        const TypeClasse* classe = classes.Contenu(n);
        if (!classe)
            continue;
        switch (classe->GenreNotation) {
        case TypeGenreNotation::Trimestrielle: masque |= 0x07; break;
        case TypeGenreNotation::Semestrielle: masque |= 0x18; break;
        case TypeGenreNotation::Annuelle: masque |= 0x20; break;
        default: break;
        }
    }
    if (masque == 0)
        masque = 0x07;
    for (int rang = pnTrimestre1; rang <= pnAnnuelle; ++rang) {
        if (!(masque & (1u << rang)))
            continue;
        const uint32_t periode = NumeroDeRang(TypeGenrePeriodeNotation(rang));
        if (!Periode(periode))
            continue;
        bool ouverte = false;
        for (uint32_t n : relations.EnumererNumeros()) {
            if (ouverte)
                break;
            const TypeRelationPeriodeNotationClasse* r = relations.Contenu(n);
            if (!r || r->NumeroPeriodeNotation != periode || r->NumeroClasse < 2 || r->NoteCloturee || r->AppCloturee)
                continue;
            const TypeClasse* classe = classes.Contenu(r->NumeroClasse);
            if (!classe || !services.ClasseAServices(r->NumeroClasse))
                continue;
            switch (classe->GenreNotation) {
            case TypeGenreNotation::Trimestrielle: ouverte = rang <= pnTrimestre3; break;
            case TypeGenreNotation::Semestrielle: ouverte = rang == pnSemestre1 || rang == pnSemestre2; break;
            case TypeGenreNotation::Annuelle: ouverte = rang == pnAnnuelle; break;
            default: break;
            }
        }
        if (ouverte)
            APeriodes.push_back(periode);
    }
}

uint32_t NumeroPeriodeParDefaut(TypeGenreNotation AGenreNotation) {
    const TEtatPeriode& etat = Etat().Courant;
    if (etat.Choix != TypeChoixNotation::NotationParDefaut && etat.Periode != 0)
        return etat.Periode;
    const uint32_t c = Choix(AGenreNotation);
    switch (AGenreNotation) {
    case TypeGenreNotation::Trimestrielle: return c >= 2 ? c - 1 : 0;
    case TypeGenreNotation::Semestrielle: return c >= 2 ? c + 2 : 0;
    case TypeGenreNotation::Annuelle: return cAnnee;
    default: return 0;
    }
}

uint32_t PremierePeriodeDuGenre(TypeGenreNotation AGenreNotation) {
    switch (AGenreNotation) {
    case TypeGenreNotation::Semestrielle: return cS1;
    case TypeGenreNotation::Annuelle: return cAnnee;
    default: return cT1;
    }
}

bool PeriodeCorrespondALaPeriodeCalcul(uint32_t ANumeroPeriode, bool AStrict) {
    const TypePeriodeNotation* article = Periode(ANumeroPeriode);
    if (!article)
        return false;
    const TypePeriodeNotationCalcul& calcul = PeriodeNotationCalcul();
    const TypePeriodeDeNotation& infos = article->InfosPeriodeNotation;
    switch (calcul.ChoixNotation) {
    case TypeChoixNotation::TousLesDevoirs:
        return true;
    case TypeChoixNotation::AnneeComplete:
        return infos.GenreNotation != TypeGenreNotation::Aucun;
    case TypeChoixNotation::NotationParDefaut:
        if (infos.GenreNotation == calcul.InfosPeriodeNotation.GenreNotation) {
            switch (infos.GenreNotation) {
            case TypeGenreNotation::Trimestrielle:
                return infos.NotationTrimestrielle == calcul.InfosPeriodeNotation.NotationTrimestrielle;
            case TypeGenreNotation::Semestrielle:
                return infos.NotationSemestrielle == calcul.InfosPeriodeNotation.NotationSemestrielle;
            case TypeGenreNotation::Annuelle:
                return calcul.NumeroPeriodeNotation == cAnnee;
            default:
                return false;
            }
        }
        if (AStrict)
            return false;
        switch (infos.GenreNotation) {
        case TypeGenreNotation::Trimestrielle:
            return uint32_t(infos.NotationTrimestrielle) + 2 == Choix(TypeGenreNotation::Trimestrielle);
        case TypeGenreNotation::Semestrielle:
            return uint32_t(infos.NotationSemestrielle) + 2 == Choix(TypeGenreNotation::Semestrielle);
        case TypeGenreNotation::Annuelle:
            return Etat().Courant.Periode == cAnnee;
        default:
            return false;
        }
    case TypeChoixNotation::EntreDates: {
        TXiDevoir& devoirs = Base().Xi<TXiDevoir>();
        const TypeDevoir* devoir =
            devoirs.GestionCourant() ? devoirs.Contenu(devoirs.GestionCourant()->Numero()) : nullptr;
        return devoir && devoir->DateDevoir >= calcul.DateDebutNotation && devoir->DateDevoir <= calcul.DateFinNotation;
    }
    case TypeChoixNotation::ParPeriode:
        return ParPeriodeDeLien();
    }
    return false;
}

bool EstDernierePeriodeDuGenre(uint32_t ANumeroPeriode) {
    const TypePeriodeNotation* article = Periode(ANumeroPeriode);
    if (!article)
        return false;
    const TypePeriodeDeNotation& infos = article->InfosPeriodeNotation;
    return (infos.GenreNotation == TypeGenreNotation::Trimestrielle &&
            infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3) ||
           (infos.GenreNotation == TypeGenreNotation::Semestrielle &&
            infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre2);
}

namespace {

template <class T>
int32_t Comparer(T A, T B) {
    return A < B ? -1 : B < A ? 1 : 0;
}

} // namespace

int32_t ComparerInfosPeriodeNotation(const TypePeriodeDeNotation& A, const TypePeriodeDeNotation& B) {
    if (const int32_t r = Comparer(uint8_t(A.GenreNotation), uint8_t(B.GenreNotation)))
        return r;
    if (A.GenreNotation == TypeGenreNotation::Trimestrielle)
        return Comparer(uint8_t(A.NotationTrimestrielle), uint8_t(B.NotationTrimestrielle));
    if (A.GenreNotation == TypeGenreNotation::Semestrielle)
        return Comparer(uint8_t(A.NotationSemestrielle), uint8_t(B.NotationSemestrielle));
    return 0;
}

int32_t ComparerPeriodeNotationCalcul(const TypePeriodeNotationCalcul& A, const TypePeriodeNotationCalcul& B) {
    if (const int32_t r = Comparer(uint8_t(A.ChoixNotation), uint8_t(B.ChoixNotation)))
        return r;
    switch (A.ChoixNotation) {
    case TypeChoixNotation::NotationParDefaut:
        return ComparerInfosPeriodeNotation(A.InfosPeriodeNotation, B.InfosPeriodeNotation);
    case TypeChoixNotation::EntreDates:
        if (const int32_t r = Comparer(A.DateDebutNotation, B.DateDebutNotation))
            return r;
        return Comparer(A.DateFinNotation, B.DateFinNotation);
    case TypeChoixNotation::ParPeriode: {
        const TypePeriodeDeNotation& a = A.InfosPeriodeNotation;
        const TypePeriodeDeNotation& b = B.InfosPeriodeNotation;
        if (const int32_t r = Comparer(uint8_t(a.GenreNotation), uint8_t(b.GenreNotation)))
            return r;
        if (const int32_t r = Comparer(uint8_t(a.NotationTrimestrielle), uint8_t(b.NotationTrimestrielle)))
            return r;
        return Comparer(uint8_t(a.NotationSemestrielle), uint8_t(b.NotationSemestrielle));
    }
    default:
        return 0;
    }
}

bool DevoirDansPeriodeCalcul(std::optional<uint32_t> ANumeroClasse) { return DansPeriodeCalcul(ANumeroClasse, false); }
bool DevoirDansPeriodeCalculStricte(std::optional<uint32_t> ANumeroClasse) {
    return DansPeriodeCalcul(ANumeroClasse, true);
}

uint32_t NombrePeriodesDuGenreDeLaClasse() {
    TXiClasse& classes = Base().Xi<TXiClasse>();
    const TypeClasse* classe = classes.GestionCourant() ? classes.Contenu(classes.GestionCourant()->Numero()) : nullptr;
    if (classe && classe->GenreNotation == TypeGenreNotation::Trimestrielle)
        return 3;
    if (classe && classe->GenreNotation == TypeGenreNotation::Semestrielle)
        return 2;
    return 1;
}

uint32_t RangPeriodeDansSonGenre(uint32_t ANumeroPeriode) {
    const TypePeriodeNotation* article = Periode(ANumeroPeriode);
    if (!article)
        return 1;
    const TypePeriodeDeNotation& infos = article->InfosPeriodeNotation;
    if (infos.GenreNotation == TypeGenreNotation::Trimestrielle)
        return uint32_t(infos.NotationTrimestrielle) + 1;
    if (infos.GenreNotation == TypeGenreNotation::Semestrielle)
        return uint32_t(infos.NotationSemestrielle) + 1;
    return 1;
}

void InfosPeriodeNotation(uint32_t ANumeroPeriode, TypePeriodeDeNotation& AInfos) {
    const TypePeriodeNotation* article = Periode(ANumeroPeriode);
    AInfos = article ? article->InfosPeriodeNotation : TypePeriodeDeNotation();
}

bool PeriodeAUneDateDebut(uint32_t ANumeroPeriode) {
    const TypePeriodeNotation* article = Periode(ANumeroPeriode);
    return article && article->DateDebut > 0;
}

bool PeriodeAUneDateFin(uint32_t ANumeroPeriode) {
    const TypePeriodeNotation* article = Periode(ANumeroPeriode);
    return article && article->DateFin > 0;
}

TDateTime DateFinPeriodePourClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
    const TypePeriodeNotation* article = Periode(ANumeroPeriode);
    if (article && !TPeriodeNotation::EstUnePeriodeNotationOfficielle(*article))
        return article->DateFin;
    const TXiRelationPeriodeNotationClasse& relations = Base().Xi<TXiRelationPeriodeNotationClasse>();
    const uint32_t numero = relations.ChercherParClasseEtPeriode(ANumeroClasse, ANumeroPeriode);
    const TypeRelationPeriodeNotationClasse* relation = numero ? relations.Contenu(numero) : nullptr;
    return relation ? relation->DateClotureVS : 0;
}

void BornesPeriodePourClasse(uint32_t ANumeroPeriode, uint32_t ANumeroClasse, TDateTime& ADebut, TDateTime& AFin) {
    const TParametresAnnee& annee = Annee();
    const TypeClasse* classe = ANumeroClasse ? Base().Xi<TXiClasse>().Contenu(ANumeroClasse) : nullptr;
    if (!classe) {
        ADebut = annee.PremiereDate();
        AFin = annee.DerniereDate();
        return;
    }
    const TypeGenrePeriodeNotation k = Rang(ANumeroPeriode);
    const TypePeriodeNotation* periode = Periode(ANumeroPeriode);
    if (k == pnUtilisateur && periode) {
        ADebut = periode->DateDebut > 0 ? periode->DateDebut : annee.PremiereDate();
        AFin = periode->DateFin > 0 ? periode->DateFin : annee.DerniereDate();
        return;
    }
    // The period seen through the class's kind.
    TypeGenrePeriodeNotation reference = k;
    switch (classe->GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        if (k == pnSemestre1 || k == pnAnnuelle)
            reference = pnTrimestre1;
        else if (k == pnSemestre2)
            reference = pnTrimestre2;
        break;
    case TypeGenreNotation::Semestrielle:
        if (k == pnTrimestre3)
            reference = pnSemestre2;
        else if (k != pnSemestre1 && k != pnSemestre2)
            reference = pnSemestre1;
        break;
    case TypeGenreNotation::Annuelle:
        reference = pnAnnuelle;
        break;
    default:
        break;
    }
    const uint32_t r = reference == pnUtilisateur ? ANumeroPeriode : NumeroDeRang(reference);
    const TypePeriodeNotation* articleR = Periode(r);
    const bool datee = articleR && (articleR->DateDebut > 0 || articleR->DateFin > 0);
    ADebut = AFin = 0;
    if (reference != pnUtilisateur || datee) {
        switch (reference) {
        case pnTrimestre2:
        case pnTrimestre3:
        case pnSemestre2:
            ADebut = DateFinPeriodePourClasse(ANumeroClasse, NumeroDeRang(TypeGenrePeriodeNotation(reference - 1))) + 1;
            AFin = DateFinPeriodePourClasse(ANumeroClasse, r);
            break;
        case pnUtilisateur:
            ADebut = articleR->DateDebut;
            AFin = articleR->DateFin;
            break;
        default:
            ADebut = articleR && articleR->DateDebut > 0 ? articleR->DateDebut : annee.PremiereDate();
            AFin = DateFinPeriodePourClasse(ANumeroClasse, r);
            break;
        }
    }
    if (ADebut > AFin)
        AFin = ADebut;
}

} // namespace vsm
