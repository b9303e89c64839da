#include "model/stored/NetTableAmb_Eleve.h"

#include "core/options/Type_ProduitOrvandel.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_MEFGEP.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "model/tables/TableAmb_StatutEleve.h"
#include "model/tables/decl/Lieux.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

#include <algorithm>
#include <iterator>

namespace vsm {

namespace {

// Reading (ident into number) and writing (number into ident) of one
// reference of the records held inside the students.
class TReferences {
public:
    explicit TReferences(const TNetXi& ANet, IPtr<IErreur>& AErreur) : FNet(ANet), FErreur(AErreur) {}

    template <class TXi>
    uint32_t Numero(uint32_t AIdent, bool AObligatoire = false) {
        return ConvertirIdentEnNumero(TableNetDansBase<TXi>(FNet.BaseXi()), AIdent, AObligatoire, 0, false, FErreur,
                                      FNet.Xi());
    }
    template <class TXi>
    uint32_t Ident(uint32_t ANumero, bool AObligatoire = false) {
        return ConvertirNumeroEnIdent(TableNetDansBase<TXi>(FNet.BaseXi()), ANumero, AObligatoire, 0, false, FErreur,
                                      FNet.Xi());
    }

private:
    const TNetXi& FNet;
    IPtr<IErreur>& FErreur;
};

void LireNaissance(TReferences& R, const TypeNetInfoNaissance& S, TypeInfoNaissance& D) {
    D.Date = S.Date;
    D.NumeroVilleNaissance = R.Numero<TXiVille>(S.IdentVilleNaissance);
    D.NumeroPaysNat = R.Numero<TXiPays>(S.IdentPaysNat);
    D.NumeroPaysNaissance = R.Numero<TXiPays>(S.IdentPaysNaissance);
    D.Sexe = S.Sexe;
}

void EcrireNaissance(TReferences& R, const TypeInfoNaissance& S, TypeNetInfoNaissance& D) {
    D.Date = S.Date;
    D.IdentVilleNaissance = R.Ident<TXiVille>(S.NumeroVilleNaissance);
    D.IdentPaysNat = R.Ident<TXiPays>(S.NumeroPaysNat);
    D.IdentPaysNaissance = R.Ident<TXiPays>(S.NumeroPaysNaissance);
    D.Sexe = S.Sexe;
}

// The student's layouts share their three records: each reads them the same way.
template <class TNet>
void LireEleve(const TNetXi& ANet, const TNet& S, TypeEleve& D, IPtr<IErreur>& AErreur) {
    TReferences r(ANet, AErreur);
    LireNaissance(r, S.InfoNaissance, D.InfoNaissance);
    const TypeNetScolariteActive& a = S.ScolariteActive;
    D.ScolariteActive.NumeroMEF = r.template Numero<TXiMEF>(a.IdentMEF);
    D.ScolariteActive.Redoublant = a.Redoublant;
    D.ScolariteActive.NumeroRegimeEleve = r.template Numero<TXiRegimeEleve>(a.IdentRegimeEleve);
    D.ScolariteActive.NumeroRegimeSortie = r.template Numero<TXiRegimeSortie>(a.IdentRegimeSortie, true);
    D.ScolariteActive.NumeroStatutEleve = r.template Numero<TXiStatutEleve>(a.IdentStatutEleve);
    D.ScolariteActive.DateDebutScolarite = a.DateDebutScolarite;
    D.ScolariteActive.DateFinScolarite = a.DateFinScolarite;
    const TypeNetScolaritePrecedente& p = S.ScolaritePrecedente;
    D.ScolaritePrecedente.NumeroMEF = r.template Numero<TXiMEF>(p.IdentMEF);
    D.ScolaritePrecedente.NumeroStatutEleve = r.template Numero<TXiStatutEleve>(p.IdentStatutEleve);
    D.ScolaritePrecedente.DateDebutScolarite = p.DateDebutScolarite;
    D.ScolaritePrecedente.DateFinScolarite = p.DateFinScolarite;
    D.ScolaritePrecedente.NumeroEtablissement = r.template Numero<TXiEtablissement>(p.IdentEtablissement);
    D.ScolaritePrecedente.NomClasse = p.NomClasse;
}

// The imported students' layouts share their three records likewise.
template <class TNet>
void LireEleveGEP(const TNetXi& ANet, const TNet& S, TypeEleveGEP& D, IPtr<IErreur>& AErreur) {
    TReferences r(ANet, AErreur);
    LireNaissance(r, S.InfoNaissance, D.InfoNaissance);
    const TypeNetInfoAnneeEnCoursGEP& a = S.InfoAnneeEnCours;
    D.InfoAnneeEnCours.NumeroMEFGEP = r.template Numero<TXiMEFGEP>(a.IdentMEFGEP);
    D.InfoAnneeEnCours.Redoublant = a.Redoublant;
    D.InfoAnneeEnCours.NumeroRegimeEleve = r.template Numero<TXiRegimeEleve>(a.IdentRegimeEleve);
    D.InfoAnneeEnCours.NumeroRegimeSortie = r.template Numero<TXiRegimeSortie>(a.IdentRegimeSortie, true);
    D.InfoAnneeEnCours.NumeroStatutEleve = r.template Numero<TXiStatutEleve>(a.IdentStatutEleve);
    D.InfoAnneeEnCours.DateDebutScolarite = a.DateDebutScolarite;
    D.InfoAnneeEnCours.DateFinScolarite = a.DateFinScolarite;
    const TypeNetInfoAnneePrecedenteGEP& p = S.InfoAnneePrecedente;
    D.InfoAnneePrecedente.NumeroMEFGEP = r.template Numero<TXiMEFGEP>(p.IdentMEFGEP);
    D.InfoAnneePrecedente.NomClasse = p.NomClasse;
    D.InfoAnneePrecedente.NumeroEtablissement = r.template Numero<TXiEtablissement>(p.IdentEtablissement);
}

} // namespace

// --- Students

void TNetEleve::CompleterLecture(const TypeNetEleve& ASource, TypeEleve& ADestination, IPtr<IErreur>& AErreur,
                                 uint8_t) {
    LireEleve(*this, ASource, ADestination, AErreur);
}

void TNetEleve::CompleterEcriture(const TypeEleve& ASource, TypeNetEleve& ADestination, IPtr<IErreur>& AErreur,
                                  uint8_t) {
    TReferences r(*this, AErreur);
    EcrireNaissance(r, ASource.InfoNaissance, ADestination.InfoNaissance);
    const TypeScolariteActive& a = ASource.ScolariteActive;
    ADestination.ScolariteActive.IdentMEF = r.Ident<TXiMEF>(a.NumeroMEF);
    ADestination.ScolariteActive.Redoublant = a.Redoublant;
    ADestination.ScolariteActive.IdentRegimeEleve = r.Ident<TXiRegimeEleve>(a.NumeroRegimeEleve);
    ADestination.ScolariteActive.IdentRegimeSortie = r.Ident<TXiRegimeSortie>(a.NumeroRegimeSortie, true);
    ADestination.ScolariteActive.IdentStatutEleve = r.Ident<TXiStatutEleve>(a.NumeroStatutEleve);
    ADestination.ScolariteActive.DateDebutScolarite = a.DateDebutScolarite;
    ADestination.ScolariteActive.DateFinScolarite = a.DateFinScolarite;
    const TypeScolaritePrecedente& p = ASource.ScolaritePrecedente;
    ADestination.ScolaritePrecedente.IdentMEF = r.Ident<TXiMEF>(p.NumeroMEF);
    ADestination.ScolaritePrecedente.IdentStatutEleve = r.Ident<TXiStatutEleve>(p.NumeroStatutEleve);
    ADestination.ScolaritePrecedente.DateDebutScolarite = p.DateDebutScolarite;
    ADestination.ScolaritePrecedente.DateFinScolarite = p.DateFinScolarite;
    ADestination.ScolaritePrecedente.IdentEtablissement = r.Ident<TXiEtablissement>(p.NumeroEtablissement);
    ADestination.ScolaritePrecedente.NomClasse = p.NomClasse;
}

void TNetEleveAutresAvantAmberon::CompleterLecture(const TypeNetEleveAutresAvantAmberon& ASource,
                                                   TypeEleve& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    LireEleve(*this, ASource, ADestination, AErreur);
}

void TNetEleveAvant21::CompleterLecture(const TypeNetEleveAvant21& ASource, TypeEleve& ADestination,
                                        IPtr<IErreur>& AErreur, uint8_t) {
    LireEleve(*this, ASource, ADestination, AErreur);
    ADestination.NumeroFichierExternePhoto = 0;
}

void TNetEleveAvant22::CompleterLecture(const TypeNetEleveAvant22& ASource, TypeEleve& ADestination,
                                        IPtr<IErreur>& AErreur, uint8_t) {
    LireEleve(*this, ASource, ADestination, AErreur);
    ADestination.NumeroFichierExternePhoto = 0;
}

void TNetEleveAvant23::CompleterLecture(const TypeNetEleveAvant23& ASource, TypeEleve& ADestination,
                                        IPtr<IErreur>& AErreur, uint8_t) {
    LireEleve(*this, ASource, ADestination, AErreur);
}

void TNetEleveTEVAvantAmberon::CompleterLecture(const TypeNetEleveTEVAvantAmberon& ASource, TypeEleve& ADestination,
                                                IPtr<IErreur>& AErreur, uint8_t) {
    TReferences r(*this, AErreur);
    LireNaissance(r, ASource.InfoNaissance, ADestination.InfoNaissance);

    const TypeNetInfoAnneeAvantAmberon& a = ASource.InfosAnnees[0];
    ADestination.ScolariteActive.NumeroMEF = r.Numero<TXiMEF>(a.IdentMEF);
    ADestination.ScolariteActive.Redoublant = a.Redoublant;
    ADestination.ScolariteActive.NumeroRegimeEleve = r.Numero<TXiRegimeEleve>(a.IdentRegimeEleve);
    ADestination.ScolariteActive.NumeroRegimeSortie = r.Numero<TXiRegimeSortie>(a.IdentRegimeSortie, true);
    ADestination.ScolariteActive.NumeroStatutEleve = r.Numero<TXiStatutEleve>(a.IdentStatutEleve);
    ADestination.ScolariteActive.DateDebutScolarite = a.DateDebutScolarite;
    ADestination.ScolariteActive.DateFinScolarite = a.DateFinScolarite;
    const TypeNetInfoAnneeAvantAmberon& p = ASource.InfosAnnees[1];
    ADestination.ScolaritePrecedente.NumeroMEF = r.Numero<TXiMEF>(p.IdentMEF);
    ADestination.ScolaritePrecedente.NumeroStatutEleve = r.Numero<TXiStatutEleve>(p.IdentStatutEleve);
    ADestination.ScolaritePrecedente.DateDebutScolarite = p.DateDebutScolarite;
    ADestination.ScolaritePrecedente.DateFinScolarite = p.DateFinScolarite;
    ADestination.ScolaritePrecedente.NomClasse = p.NomClasse;
    ADestination.ScolaritePrecedente.NumeroEtablissement = 0;

    const QString division = ASource.NomDivisionGEP;
    auto* divisions = static_cast<TXiDivisionGEP*>(TableNetDansBase<TXiDivisionGEP>(BaseXi()));
    const bool connue = !division.isEmpty() && divisions &&
                        (divisions->GetNumeroParNomEtPartie(division, false) != 0 ||
                         divisions->GetNumeroParNomEtPartie(division, true) != 0);
    ADestination.NomDivisionGEP = connue ? division : QString();

    TypeRegimeEleve regime;
    auto* regimes = static_cast<TXiRegimeEleve*>(TableNetDansBase<TXiRegimeEleve>(BaseXi()));
    const TypeRepasEleve repas = regimes && ADestination.ScolariteActive.NumeroRegimeEleve != 0 &&
                                         regimes->LireArticleSiExiste(ADestination.ScolariteActive.NumeroRegimeEleve,
                                                                      regime)
                                     ? regime.GenreRegime
                                     : TypeRepasEleve(0);
    std::fill(std::begin(ADestination.RegimeHebdomadaire), std::end(ADestination.RegimeHebdomadaire), repas);
}

// --- Imported students

void TNetEleveGEP::CompleterLecture(const TypeNetEleveGEP& ASource, TypeEleveGEP& ADestination,
                                    IPtr<IErreur>& AErreur, uint8_t) {
    LireEleveGEP(*this, ASource, ADestination, AErreur);
}

void TNetEleveGEP::CompleterEcriture(const TypeEleveGEP& ASource, TypeNetEleveGEP& ADestination,
                                     IPtr<IErreur>& AErreur, uint8_t) {
    TReferences r(*this, AErreur);
    EcrireNaissance(r, ASource.InfoNaissance, ADestination.InfoNaissance);
    const TypeInfoAnneeEnCoursGEP& a = ASource.InfoAnneeEnCours;
    ADestination.InfoAnneeEnCours.IdentMEFGEP = r.Ident<TXiMEFGEP>(a.NumeroMEFGEP);
    ADestination.InfoAnneeEnCours.Redoublant = a.Redoublant;
    ADestination.InfoAnneeEnCours.IdentRegimeEleve = r.Ident<TXiRegimeEleve>(a.NumeroRegimeEleve);
    ADestination.InfoAnneeEnCours.IdentRegimeSortie = r.Ident<TXiRegimeSortie>(a.NumeroRegimeSortie, true);
    ADestination.InfoAnneeEnCours.IdentStatutEleve = r.Ident<TXiStatutEleve>(a.NumeroStatutEleve);
    ADestination.InfoAnneeEnCours.DateDebutScolarite = a.DateDebutScolarite;
    ADestination.InfoAnneeEnCours.DateFinScolarite = a.DateFinScolarite;
    const TypeInfoAnneePrecedenteGEP& p = ASource.InfoAnneePrecedente;
    ADestination.InfoAnneePrecedente.IdentMEFGEP = r.Ident<TXiMEFGEP>(p.NumeroMEFGEP);
    ADestination.InfoAnneePrecedente.NomClasse = p.NomClasse;
    ADestination.InfoAnneePrecedente.IdentEtablissement = r.Ident<TXiEtablissement>(p.NumeroEtablissement);
}

void TNetEleveGEPAvant22::CompleterLecture(const TypeNetEleveGEPAvant22& ASource, TypeEleveGEP& ADestination,
                                           IPtr<IErreur>& AErreur, uint8_t) {
    LireEleveGEP(*this, ASource, ADestination, AErreur);
}

void TNetEleveGEPTEVAvantAmberon::CompleterLecture(const TypeNetEleveGEPTEVAvantAmberon& ASource,
                                                   TypeEleveGEP& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    TReferences r(*this, AErreur);
    LireNaissance(r, ASource.InfoNaissance, ADestination.InfoNaissance);

    // Both years: the current one first.
    const TypeNetInfoAnneeAvantAmberon& a = ASource.InfosAnnees[0];
    ADestination.InfoAnneeEnCours.NumeroMEFGEP = r.Numero<TXiMEFGEP>(a.IdentMEF);
    ADestination.InfoAnneeEnCours.Redoublant = a.Redoublant;
    ADestination.InfoAnneeEnCours.NumeroRegimeEleve = r.Numero<TXiRegimeEleve>(a.IdentRegimeEleve);
    ADestination.InfoAnneeEnCours.NumeroStatutEleve = r.Numero<TXiStatutEleve>(a.IdentStatutEleve);
    ADestination.InfoAnneeEnCours.DateDebutScolarite = a.DateDebutScolarite;
    ADestination.InfoAnneeEnCours.DateFinScolarite = a.DateFinScolarite;
    auto* regimes = static_cast<TXiRegimeSortie*>(TableNetDansBase<TXiRegimeSortie>(BaseXi()));
    ADestination.InfoAnneeEnCours.NumeroRegimeSortie = regimes ? regimes->NumeroRegimeSortieParDefaut() : 0;
    const TypeNetInfoAnneeAvantAmberon& p = ASource.InfosAnnees[1];
    ADestination.InfoAnneePrecedente.NumeroMEFGEP = r.Numero<TXiMEFGEP>(p.IdentMEF);
    ADestination.InfoAnneePrecedente.NomClasse = p.NomClasse;
    ADestination.InfoAnneePrecedente.NumeroEtablissement = 0;

    ADestination.NumeroEtablissementBase = 0;
    TypeDivisionGEP division;
    auto* divisions = static_cast<TXiDivisionGEP*>(TableNetDansBase<TXiDivisionGEP>(BaseXi()));
    if (divisions && ADestination.NumeroDivision != 0 &&
        divisions->LireArticleSiExiste(ADestination.NumeroDivision, division))
        ADestination.NumeroEtablissementBase = division.NumeroEtablissementBase;
    else if (auto* etablissements =
                 static_cast<TXiEtablissementBase*>(TableNetDansBase<TXiEtablissementBase>(BaseXi())))
        ADestination.NumeroEtablissementBase = etablissements->GetNumeroEtablissementPrincipal();
    ADestination.DateEntreeEtablissement = 0;
}

// --- Converters

void ApresInstanciationEleve(TNetBase* ANetBase, TNetXi*) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || ANetBase->GenreProduit() != POV_KORVANE ||
        !(ANetBase->GetVersionBase() < TypeVersion({20}, QString())))
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurEleveHistorique);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(
            nom, IPtr<IInterface>(static_cast<ITranslateurCardinal*>(Creer<TConvertisseurEleveHistorique>())));
}

} // namespace vsm
