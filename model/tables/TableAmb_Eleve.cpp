#include "model/tables/TableAmb_Eleve.h"

#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "model/tables/TableCP_RudaVur.h"

#include "core/objects/Chaine.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/Encodages.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray Tableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

// The numbers an index on one field gives for AValeur, the key being set by AChamp.
template <class Champ>
TCardinalDynArray NumerosPar(TIndexComparaison<TypeEleve>* AIndex, Champ AChamp, uint32_t AValeur) {
    TypeEleve cle;
    AChamp(cle) = AValeur;
    return AIndex->ChercherNumeros(cle, 1);
}

QString EnAscii(const QString& ATexte) { return Chaine::ConvertirParEncodage(ATexte, TEncoding::ASCII()); }

bool MemeTexte(const QString& A, const QString& B) { return Chaine::ComparerSansCasseNiAccents(A, B) == 0; }

// ADate = 0 stands for today.
TDateTime DateOuAujourdhui(TDateTime ADate) { return ADate == 0 ? Date() : ADate; }

} // namespace

// --- Lookups by key

uint32_t TXiEleve::GetNumeroParNomPrenomDateNaissance(const QString& ANom, const QString& APrenom,
                                                      TDateTime ADateNaissance) {
    TypeEleve cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    cle.InfoNaissance.Date = ADateNaissance;
    return IndexNomPrenomDateNaissance()->ChercherPremier(cle);
}

uint32_t TXiEleve::ChercherParNomPrenomDateNaissance(const QString& ANom, const QString& APrenom,
                                                     bool ASansCasseNiAccents, TDateTime ADateNaissance) {
    if (!ASansCasseNiAccents)
        return GetNumeroParNomPrenomDateNaissance(ANom, APrenom, ADateNaissance);
    TypeEleve cle;
    cle.Nom = EnAscii(ANom);
    cle.Prenom = EnAscii(APrenom);
    cle.InfoNaissance.Date = ADateNaissance;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(IndexNomPrenomDateNaissance(), &cle, 0);
    TypeEleve eleve;
    if (!curseur.SuivantEtLireArticle(eleve))
        return 0;
    if (MemeTexte(eleve.Nom, ANom) && MemeTexte(eleve.Prenom, APrenom) && eleve.InfoNaissance.Date == ADateNaissance)
        return curseur.FNumero;
    return 0;
}

uint32_t TXiEleve::GetNumeroParNumeroNational(const QString& ANumeroNational) {
    if (ANumeroNational.isEmpty())
        return 0;
    TypeEleve cle;
    cle.NumeroNational = ANumeroNational;
    return IndexNumeroNational()->ChercherPremier(cle);
}

template <class Filtre>
TCardinalDynArray TXiEleve::NumerosParNom(const QString& ANom, const QString& APrenom, bool AAvecPrenom,
                                          Filtre AFiltre) {
    TypeEleve cle;
    cle.Nom = EnAscii(ANom);
    if (AAvecPrenom)
        cle.Prenom = EnAscii(APrenom);
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(IndexNomPrenomDateNaissance(), &cle, 0);
    std::vector<uint32_t> r;
    TypeEleve eleve;
    while (curseur.SuivantEtLireArticle(eleve)) {
        if (!MemeTexte(eleve.Nom, ANom) || (AAvecPrenom && !MemeTexte(eleve.Prenom, APrenom)))
            break;
        if (AFiltre(eleve))
            r.push_back(curseur.FNumero);
    }
    return Tableau(r);
}

TCardinalDynArray TXiEleve::GetNumerosParNomPrenom(const QString& ANom, const QString& APrenom) {
    return NumerosParNom(ANom, APrenom, true, [](const TypeEleve&) { return true; });
}

TCardinalDynArray TXiEleve::GetNumerosParNomEtDateNaissance(const QString& ANom, TDateTime ADateNaissance) {
    return NumerosParNom(ANom, QString(), false,
                         [ADateNaissance](const TypeEleve& e) { return e.InfoNaissance.Date == ADateNaissance; });
}

// --- Lists by the value of one field

#define VSM_NUMEROS_PAR(Methode, Index, Champ)                                                                         \
    TCardinalDynArray TXiEleve::Methode(uint32_t ANumero) {                                                            \
        return NumerosPar(                                                                                             \
            Index(), [](TypeEleve& e) -> uint32_t& { return e.Champ; }, ANumero);                                      \
    }

VSM_NUMEROS_PAR(GetNumerosParAuthentifiant, IndexNumeroAuthentifiant, NumeroAuthentifiant)
VSM_NUMEROS_PAR(GetNumerosParAuthentifiantCAS, IndexNumeroAuthentifiantCAS, NumeroAuthentifiantCAS)
VSM_NUMEROS_PAR(GetNumerosParAuthentifiantENT, IndexNumeroAuthentifiantENT, NumeroAuthentifiantENT)
VSM_NUMEROS_PAR(GetNumerosParAuthentifiantIManuel, IndexNumeroAuthentifiantIManuel, NumeroAuthentifiantIManuel)
VSM_NUMEROS_PAR(GetNumerosParCompagnieAssurance, IndexNumeroCompagnieAssurance, NumeroCompagnieAssurance)
VSM_NUMEROS_PAR(GetNumerosParCoordonnees, IndexNumeroCoordonnees, NumeroCoordonnees)
VSM_NUMEROS_PAR(GetNumerosParDossierMedical, IndexNumeroDossierMedical, NumeroDossierMedical)
VSM_NUMEROS_PAR(GetNumerosParEleveGEP, IndexNumeroEleveGEP, NumeroEleveGEP)
VSM_NUMEROS_PAR(GetNumerosParDernierEtablissement, IndexNumeroDernierEtablissement, NumeroDernierEtablissement)
VSM_NUMEROS_PAR(GetNumerosParEtablissementPrecedent, IndexScolaritePrecedenteNumeroEtablissement,
                ScolaritePrecedente.NumeroEtablissement)
VSM_NUMEROS_PAR(GetNumerosParExamenScolaire, IndexNumeroExamenScolaire, NumeroExamenScolaire)
VSM_NUMEROS_PAR(GetNumerosParMEF, IndexScolariteActiveNumeroMEF, ScolariteActive.NumeroMEF)
VSM_NUMEROS_PAR(GetNumerosParMEFPrecedent, IndexScolaritePrecedenteNumeroMEF, ScolaritePrecedente.NumeroMEF)
VSM_NUMEROS_PAR(GetNumerosParMotifDeSortie, IndexNumeroMotifDeSortie, NumeroMotifDeSortie)
VSM_NUMEROS_PAR(GetNumerosParMutuelle, IndexNumeroMutuelle, NumeroMutuelle)
VSM_NUMEROS_PAR(GetNumerosParPaysNaissance, IndexInfoNaissanceNumeroPaysNaissance, InfoNaissance.NumeroPaysNaissance)
VSM_NUMEROS_PAR(GetNumerosParPaysNat, IndexInfoNaissanceNumeroPaysNat, InfoNaissance.NumeroPaysNat)
VSM_NUMEROS_PAR(GetNumerosParProvenance, IndexNumeroProvenance, NumeroProvenance)
VSM_NUMEROS_PAR(GetNumerosParRaisonNonCotisationMutuelle, IndexNumeroRaisonNonCotisationMutuelle,
                NumeroRaisonNonCotisationMutuelle)
VSM_NUMEROS_PAR(GetNumerosParRegimeEleve, IndexScolariteActiveNumeroRegimeEleve, ScolariteActive.NumeroRegimeEleve)
VSM_NUMEROS_PAR(GetNumerosParRegimeSortie, IndexScolariteActiveNumeroRegimeSortie, ScolariteActive.NumeroRegimeSortie)
VSM_NUMEROS_PAR(GetNumerosParStatutEleve, IndexScolariteActiveNumeroStatutEleve, ScolariteActive.NumeroStatutEleve)
VSM_NUMEROS_PAR(GetNumerosParStatutElevePrecedent, IndexScolaritePrecedenteNumeroStatutEleve,
                ScolaritePrecedente.NumeroStatutEleve)
VSM_NUMEROS_PAR(GetNumerosParVilleNaissance, IndexInfoNaissanceNumeroVilleNaissance, InfoNaissance.NumeroVilleNaissance)
VSM_NUMEROS_PAR(GetNumerosParIdentSconet, IndexIdentSconet, IdentSconet)

#undef VSM_NUMEROS_PAR

TCardinalDynArray TXiEleve::GetNumerosExtraits() {
    TypeEleve cle;
    cle.EstExtrait = true;
    return IndexExtrait()->ChercherNumeros(cle, 1);
}

// --- Other lists and sets

template <class Filtre>
TCardinalDynArray TXiEleve::NumerosSi(Filtre AFiltre) const {
    std::vector<uint32_t> r;
    for (uint32_t n : EnumererNumeros())
        if (AFiltre(*Contenu(n)))
            r.push_back(n);
    return Tableau(r);
}

TCardinalDynArray TXiEleve::GetNumerosParDivisionGEP(uint32_t ANumeroDivisionGEP) {
    const TypeDivisionGEP* division = XiDivisionGEP() ? XiDivisionGEP()->Contenu(ANumeroDivisionGEP) : nullptr;
    if (!division)
        return {};
    const QString nom = division->Nom;
    return NumerosSi([&nom](const TypeEleve& e) { return e.NomDivisionGEP == nom; });
}

TCardinalDynArray TXiEleve::GetNumerosParVilleCoordonnees(uint32_t ANumeroVille) {
    std::vector<uint32_t> r;
    for (uint32_t n : EnumererNumeros())
        if (GetNumeroVilleCoordonnees(n) == ANumeroVille)
            r.push_back(n);
    return Tableau(r);
}

TCardinalDynArray TXiEleve::GetNumerosDelegues() {
    return NumerosSi([](const TypeEleve& e) { return e.EstDelegue; });
}

int32_t TXiEleve::NombreDelegues() { return GetNumerosDelegues().Length(); }

TCardinalDynArray TXiEleve::GetNumerosDerniersEtablissements() {
    std::vector<uint32_t> r;
    if (ADesElevesDeDernierEtablissement(0))
        r.push_back(0);
    if (XiEtablissement())
        for (uint32_t n : XiEtablissement()->EnumererNumeros())
            if (ADesElevesDeDernierEtablissement(n))
                r.push_back(n);
    return Tableau(r);
}

TCardinalDynArray TXiEleve::GetNumerosSansPhoto() {
    return NumerosSi([](const TypeEleve& e) { return e.NumeroFichierExternePhoto == 0; });
}

TCardinalDynArray TXiEleve::GetNumerosSortisAvant(TDateTime ADate) {
    return NumerosSi(
        [ADate](const TypeEleve& e) { return e.DateSortieEtablissement > 0 && e.DateSortieEtablissement < ADate; });
}

TCardinalDynArray TXiEleve::GetNumerosPresentsA(TDateTime ADate) {
    return NumerosSi(
        [ADate](const TypeEleve& e) { return e.DateSortieEtablissement <= 0 || e.DateSortieEtablissement >= ADate; });
}

void TXiEleve::RepartirSelonSortie(std::span<const uint32_t> ANumeros, TDateTime ADate, TCardinalDynArray& ASortis,
                                   TCardinalDynArray& APresents) {
    std::vector<uint32_t> sortis, presents;
    for (uint32_t n : ANumeros)
        (EstSorti(n, ADate) ? sortis : presents).push_back(n);
    ASortis = Tableau(sortis);
    APresents = Tableau(presents);
}

TCardinalDynArray TXiEleve::GetNumerosNomPrenomUniques(uint8_t AMode, bool AExtraitsSeulement) {
    if (AMode != 2)
        return {};
    std::vector<uint32_t> r;
    TypeEleve eleve;
    for (uint32_t n : IndexNomPrenomDateNaissance()->Numeros()) {
        if (!EstPresent(n, 0) || !LireArticleSiExiste(n, eleve))
            continue;
        if (AExtraitsSeulement && !eleve.EstExtrait)
            continue;
        if (GetNumerosParNomPrenom(eleve.Nom, eleve.Prenom).Length() == 1)
            r.push_back(n);
    }
    return Tableau(r);
}

// --- One student

uint32_t TXiEleve::GetNumeroRegimeEleve(uint32_t ANumero) const {
    const TypeEleve* e = Contenu(ANumero);
    return e ? e->ScolariteActive.NumeroRegimeEleve : 0;
}

TDateTime TXiEleve::GetDateEntreeEtablissement(uint32_t ANumero) const {
    const TypeEleve* e = Contenu(ANumero);
    return e ? e->DateEntreeEtablissement : cDateEntreeEleveAbsent;
}

bool TXiEleve::EstFille(uint32_t ANumero) const {
    const TypeEleve* e = Contenu(ANumero);
    return e && e->InfoNaissance.Sexe;
}

bool TXiEleve::EstMajeur(uint32_t ANumero) const {
    const TypeEleve* e = Contenu(ANumero);
    if (!e || e->InfoNaissance.Date <= 0)
        return false;
    // The eighteenth birthday (28 February for a birth on 29 February).
    return Date() >= IncMonth(DateOf(e->InfoNaissance.Date), 18 * 12);
}

bool TXiEleve::EstSorti(uint32_t ANumero, TDateTime ADate, TDateTime& ADateSortie) const {
    ADateSortie = 0;
    const TypeEleve* e = Contenu(ANumero);
    if (!e || e->DateSortieEtablissement <= 0 || e->DateSortieEtablissement >= DateOuAujourdhui(ADate))
        return false;
    ADateSortie = e->DateSortieEtablissement;
    return true;
}

bool TXiEleve::EstSorti(uint32_t ANumero, TDateTime ADate) const {
    TDateTime sortie;
    return EstSorti(ANumero, ADate, sortie);
}

bool TXiEleve::EstPresentALaDate(uint32_t ANumero, TDateTime ADate) const {
    const TypeEleve* e = Contenu(ANumero);
    if (!e || e->DateEntreeEtablissement > ADate)
        return false;
    return e->DateSortieEtablissement <= 0 || ADate <= e->DateSortieEtablissement;
}

TDateTime TXiEleve::BornerDateSurPresence(uint32_t ANumero, TDateTime ADate) const {
    const TypeEleve* e = Contenu(ANumero);
    if (!e)
        return ADate;
    TDateTime d = ADate > e->DateEntreeEtablissement ? ADate : e->DateEntreeEtablissement;
    if (e->DateSortieEtablissement > 0 && d >= e->DateSortieEtablissement)
        d = e->DateSortieEtablissement;
    return d;
}

#define VSM_CERTIFICAT(Methode, Champ, Valeur)                                                                         \
    bool TXiEleve::Methode(uint32_t ANumero) const {                                                                   \
        const TypeEleve* e = Contenu(ANumero);                                                                         \
        return e && e->Champ == Valeur;                                                                                \
    }

VSM_CERTIFICAT(ASSR1Delivree, ASSR1, TE_Oui)
VSM_CERTIFICAT(ASSR2Delivree, ASSR2, TE_Oui)
VSM_CERTIFICAT(APERDelivree, APER, TE_Oui)
VSM_CERTIFICAT(APSDelivree, APS, TE_Oui)
VSM_CERTIFICAT(PSC1Delivree, PSC1, TE_Oui)
VSM_CERTIFICAT(PSC1NonDelivree, PSC1, TE_Non)

#undef VSM_CERTIFICAT

bool TXiEleve::AvecRepasSelonRegime(uint32_t ANumero) const {
    return XiRegimeEleve() && XiRegimeEleve()->AvecRepasMidiOuSoir(GetNumeroRegimeEleve(ANumero));
}

void TXiEleve::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    const TypeEleve* e = Contenu(ANumero);
    TXiCoordonnees* coordonnees = XiCoordonnees();
    if (!coordonnees) {
        ACoordonnees = TypeCoordonnees();
        return;
    }
    if (e && e->NumeroCoordonnees != 0 && coordonnees->LireArticleSiExiste(e->NumeroCoordonnees, ACoordonnees))
        return;
    // The contact table's empty address, with its own defaults.
    coordonnees->InitialiserArticle(ACoordonnees);
}

uint32_t TXiEleve::GetNumeroVilleCoordonnees(uint32_t ANumero) const {
    const TypeEleve* e = Contenu(ANumero);
    return e && XiCoordonnees() ? XiCoordonnees()->GetNumeroVille(e->NumeroCoordonnees) : 0;
}

bool TXiEleve::GetSMSAutorise(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.SMSAutorise;
}

bool TXiEleve::GetEmailAutorise(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.EmailAutorise;
}

bool TXiEleve::GetCourrierPapierAutorise(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.CourrierPapierAutorise;
}

QString TXiEleve::GetEmail(uint32_t ANumero) const {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c.Email;
}

bool TXiEleve::AUnEmail(uint32_t ANumero) const { return !Trim(GetEmail(ANumero)).isEmpty(); }

QString TXiEleve::GetEmailRudaVur(uint32_t ANumero) const {
    const TypeEleve* e = Contenu(ANumero);
    return e && XiRudaVur() ? XiRudaVur()->EmailDeNumero(e->NumeroRudaVur) : QString();
}

void TXiEleve::GetMotDePasseRudaVur(uint32_t ANumero, TypeMotDePasseChiffre& AMotDePasse) const {
    const TypeEleve* e = Contenu(ANumero);
    AMotDePasse = e && XiRudaVur() ? XiRudaVur()->MotDePasseDeNumero(e->NumeroRudaVur) : TypeMotDePasseChiffre();
}

TypeEtatRudaVur TXiEleve::GetEtatRudaVur(uint32_t ANumero) const {
    const TypeEleve* e = Contenu(ANumero);
    return e && XiRudaVur() ? XiRudaVur()->EtatDeNumero(e->NumeroRudaVur) : ELE_DemandeCreation;
}

// --- Several students, the whole table

bool TXiEleve::TousSansCotisationMutuelle(std::span<const uint32_t> ANumeros) const {
    return std::all_of(ANumeros.begin(), ANumeros.end(), [this](uint32_t n) {
        const TypeEleve* e = Contenu(n);
        return !e || e->CotisationMutuelle == TE_Non;
    });
}

bool TXiEleve::OntMemeRaisonNonCotisationMutuelle(std::span<const uint32_t> ANumeros) const {
    const TypeEleve* premier = ANumeros.empty() ? nullptr : Contenu(ANumeros[0]);
    if (!premier)
        return false;
    const uint32_t raison = premier->NumeroRaisonNonCotisationMutuelle;
    return std::all_of(ANumeros.begin() + 1, ANumeros.end(), [this, raison](uint32_t n) {
        const TypeEleve* e = Contenu(n);
        return !e || e->NumeroRaisonNonCotisationMutuelle == raison;
    });
}

bool TXiEleve::AuMoinsUnSortiAvant(std::span<const uint32_t> ANumeros, TDateTime ADate) const {
    return std::any_of(ANumeros.begin(), ANumeros.end(), [this, ADate](uint32_t n) {
        const TypeEleve* e = Contenu(n);
        return e && e->DateSortieEtablissement > 0 && e->DateSortieEtablissement < ADate;
    });
}

bool TXiEleve::ADesElevesDeDernierEtablissement(uint32_t ANumeroEtablissement) {
    if (ANumeroEtablissement != 0 && (!XiEtablissement() || !XiEtablissement()->ExisteArticle(ANumeroEtablissement)))
        return false;
    TypeEleve cle;
    cle.NumeroDernierEtablissement = ANumeroEtablissement;
    return IndexNumeroDernierEtablissement()->ChercherPremier(cle, 1) != 0;
}

bool TXiEleve::ADesElevesSansRegime() {
    TypeEleve cle;
    return IndexScolariteActiveNumeroRegimeEleve()->ChercherPremier(cle, 1) != 0;
}

int32_t TXiEleve::GetAnneeNaissanceLaPlusRecente() const {
    TDateTime plusRecente = 0;
    for (uint32_t n : EnumererNumeros())
        plusRecente = std::max(plusRecente, Contenu(n)->InfoNaissance.Date);
    return YearOf(plusRecente);
}

int32_t TXiEleve::GetAnneeNaissanceLaPlusAncienne() const {
    bool trouvee = false;
    TDateTime plusAncienne = 0;
    for (uint32_t n : EnumererNumeros()) {
        const TDateTime d = Contenu(n)->InfoNaissance.Date;
        if (d > 0 && (!trouvee || d < plusAncienne)) {
            plusAncienne = d;
            trouvee = true;
        }
    }
    return YearOf(plusAncienne);
}

// --- Changes of the extraction flag

bool TXiEleve::EcrireExtraits(std::span<const uint32_t> ANumeros, bool AValeur) {
    DebuterTransaction();
    TypeEleve eleve;
    for (uint32_t n : ANumeros) {
        if (!LireArticleSiExiste(n, eleve) || eleve.EstExtrait == AValeur)
            continue;
        eleve.EstExtrait = AValeur;
        if (!ModifierArticle(n, &eleve)) {
            Annuler();
            return false;
        }
    }
    Valider();
    return true;
}

bool TXiEleve::MarquerTousExtraits(bool AValeur) {
    TypeEleve cle;
    cle.EstExtrait = !AValeur;
    const TCardinalDynArray numeros = IndexExtrait()->ChercherNumeros(cle, 1);
    return EcrireExtraits(std::span<const uint32_t>(numeros.begin(), numeros.end()), AValeur);
}

bool TXiEleve::ModifierExtraits(std::span<const uint32_t> ANumeros, bool AValeur) {
    return EcrireExtraits(ANumeros, AValeur);
}

// --- Declarations and defaults

TypeModeIndexation TXiEleve::DeclarationIndexNumeroNational(const TypeEleve& AArticle) {
    return AArticle.NumeroNational.isEmpty() ? modeNonIndexe : modeUnique;
}

TypeModeIndexation TXiEleve::DeclarationIndexAuthentifiantCAS(const TypeEleve& AArticle) {
    return AArticle.NumeroAuthentifiantCAS == 0 ? modeNonIndexe : modeUnique;
}

TypeModeIndexation TXiEleve::DeclarationIndexPhoto(const TypeEleve& AArticle) {
    return AArticle.NumeroFichierExternePhoto == 0 ? modeNonIndexe : modeUnique;
}

void TXiEleve::InitialiserArticleVide(TypeEleve& AArticle) {
    TXiEleve_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroFichierExternePhoto = 0;
    AArticle.ScolariteActive.NumeroRegimeSortie =
        XiRegimeSortie() ? XiRegimeSortie()->NumeroRegimeSortieParDefaut() : 0;
    AArticle.NumeroDefautEtablissementBase =
        XiEtablissementBase() ? XiEtablissementBase()->GetNumeroEtablissementPrincipal() : 0;
    AArticle.IdPrv = 0xFFFFFFFFu;
}

} // namespace vsm
