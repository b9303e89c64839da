#include "model/queries/RequetesVisu_Eleve.h"

#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/queries/RequetesVisu_Etablissement.h"
#include "model/queries/RequetesVisu_Regimes.h"
#include "model/queries/RequetesVisu_Ville.h"
#include "model/queries/Requetes_Coordonnees.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_CompagnieAssurance.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_JeuCoefficient.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_MotifDeSortie.h"
#include "model/tables/TableAmb_Mutuelle.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Provenance.h"
#include "model/tables/TableAmb_RaisonNonCotisationMutuelle.h"
#include "model/tables/TableAmb_RelationMatiereEleve.h"
#include "model/tables/TableAmb_StatutEleve.h"
#include "model/tables/decl/Coordonnees.h"
#include "platform/rtl/Chaines.h"

#include <algorithm>
#include <optional>

namespace vsm {

namespace {

// The few edit masks of social security numbers: '0' a digit, 'L' a letter,
// '\' makes the next character literal, a blank is literal; the value holds
// only the characters to place (literals are not part of it). Empty when a
// character does not fit its place or the lengths differ.
std::optional<QString> FormaterParMasque(const QString& AMasque, const QString& AValeur) {
    QString resultat;
    qsizetype v = 0;
    for (qsizetype i = 0; i < AMasque.size(); ++i) {
        const QChar m = AMasque.at(i);
        if (m == u'!')
            continue;
        if (m == u'\\') {
            if (++i < AMasque.size())
                resultat += AMasque.at(i);
            continue;
        }
        if (m == u'0' || m == u'L') {
            if (v >= AValeur.size())
                return std::nullopt;
            const QChar c = AValeur.at(v++);
            if ((m == u'0' && !(c >= u'0' && c <= u'9')) || (m == u'L' && !c.isLetter()))
                return std::nullopt;
            resultat += c;
            continue;
        }
        resultat += m;
    }
    if (v != AValeur.size())
        return std::nullopt;
    return resultat;
}

QString SansBlancs(const QString& ATexte) {
    QString t = ATexte;
    t.remove(u' ');
    return t;
}

} // namespace

TRequetesVisuEleve::TRequetesVisuEleve(
    TBaseXi* ABase, TParametresAnnee* AParametresAnnee, TXiEleve* AXiEleve, TXiCompagnieAssurance* AXiCompagnieAssurance,
    TXiMutuelle* AXiMutuelle, TXiRaisonNonCotisationMutuelle* AXiRaisonNonCotisationMutuelle,
    TXiExamenScolaire* AXiExamenScolaire, TXiGroupe* AXiGroupe, TXiJeuCoefficient* AXiJeuCoefficient,
    TXiMatiere* AXiMatiere, TXiMEF* AXiMEF, TXiMotifDeSortie* AXiMotifDeSortie, TXiPays* AXiPays,
    TXiProvenance* AXiProvenance, TXiRelationMatiereEleve* AXiRelationMatiereEleve, TXiStatutEleve* AXiStatutEleve,
    TRequetesCoordonnees* ARequetesCoordonnees, TRequetesEleve* ARequetesEleve,
    TRequetesVisuCoordonnees* ARequetesVisuCoordonnees, TRequetesVisuEtablissement* ARequetesVisuEtablissement,
    TRequetesVisuRegimes* ARequetesVisuRegimes, TRequetesVisuVille* ARequetesVisuVille,
    TRequetesVisuCivilite* ARequetesVisuCivilite, TXiPeriodeNotation* AXiPeriodeNotation)
    : TRequetesVisu(ABase), FParametresAnnee(AParametresAnnee), FXiEleve(AXiEleve),
      FXiCompagnieAssurance(AXiCompagnieAssurance), FXiMutuelle(AXiMutuelle),
      FXiRaisonNonCotisationMutuelle(AXiRaisonNonCotisationMutuelle), FXiExamenScolaire(AXiExamenScolaire),
      FXiGroupe(AXiGroupe), FXiJeuCoefficient(AXiJeuCoefficient), FXiMatiere(AXiMatiere), FXiMEF(AXiMEF),
      FXiMotifDeSortie(AXiMotifDeSortie), FXiPays(AXiPays), FXiProvenance(AXiProvenance),
      FXiRelationMatiereEleve(AXiRelationMatiereEleve), FXiStatutEleve(AXiStatutEleve),
      FRequetesCoordonnees(ARequetesCoordonnees), FRequetesEleve(ARequetesEleve),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees), FRequetesVisuEtablissement(ARequetesVisuEtablissement),
      FRequetesVisuRegimes(ARequetesVisuRegimes), FRequetesVisuVille(ARequetesVisuVille),
      FRequetesVisuCivilite(ARequetesVisuCivilite), FXiPeriodeNotation(AXiPeriodeNotation) {}

bool TRequetesVisuEleve::Lire(uint32_t AEleve, TypeEleve& AArticle) const {
    return FXiEleve->LireArticleSiExiste(AEleve, AArticle);
}

// --- The recipient of a message or letter

void TRequetesVisuEleve::Civilite(uint32_t AEleve, QString& ATexte) {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesVisuCivilite->Nom(e.NumeroCivilite, ATexte);
}

void TRequetesVisuEleve::NomEtPrenom(uint32_t AEleve, TypeModeNomEtPrenom AMode, QString& ATexte) {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FormaterNomEtPrenom(e, AMode, ATexte);
}

#define VSM_LIGNE_ADRESSE(Champ)                                                                                   \
    void TRequetesVisuEleve::Champ(uint32_t AEleve, QString& ATexte) {                                           \
        ATexte.clear();                                                                                          \
        TypeEleve e;                                                                                             \
        if (!Lire(AEleve, e))                                                                                    \
            return;                                                                                              \
        TypeCoordonnees c;                                                                                       \
        FRequetesCoordonnees->Lire(e.NumeroCoordonnees, c);                                                      \
        ATexte = c.Champ;                                                                                        \
    }
VSM_LIGNE_ADRESSE(Adresse1)
VSM_LIGNE_ADRESSE(Adresse2)
VSM_LIGNE_ADRESSE(Adresse3)
VSM_LIGNE_ADRESSE(Adresse4)
VSM_LIGNE_ADRESSE(CodePostal)
#undef VSM_LIGNE_ADRESSE

void TRequetesVisuEleve::Ville(uint32_t AEleve, QString& ATexte) {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesVisuCoordonnees->Ville(e.NumeroCoordonnees, ATexte);
}

void TRequetesVisuEleve::Departement(uint32_t AEleve, QString& ATexte) {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesVisuCoordonnees->Departement(e.NumeroCoordonnees, ATexte);
}

void TRequetesVisuEleve::Pays(uint32_t AEleve, QString& ATexte) {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesVisuCoordonnees->Pays(e.NumeroCoordonnees, ATexte);
}

// --- Names

void TRequetesVisuEleve::FormaterNomEtPrenom(const TypeEleve& AEleve, int AMode, QString& ATexte) const {
    TypeNomAFormater n;
    n.Nom = AEleve.Nom;
    n.Prenom = AEleve.Prenom;
    n.Prenom2 = AEleve.Prenom2;
    n.Prenom3 = AEleve.Prenom3;
    FRequetesVisuCivilite->Nom(AEleve.NumeroCivilite, n.Civilite);
    FormaterNomSelonMode(n, AMode, ATexte);
}

void TRequetesVisuEleve::PrenomFormate(const TypeEleve& AEleve, QString& ATexte) const {
    ATexte = PrenomFormateDe(AEleve.Prenom);
}

void TRequetesVisuEleve::NomsDesEleves(const TCardinalDynArray& AEleves, QString& ATexte) const {
    ATexte.clear();
    const int32_t n = AEleves.Length();
    for (int32_t i = 0; i < n; ++i) {
        QString nom;
        TypeEleve e;
        if (Lire(AEleves[i], e))
            FormaterNomEtPrenom(e, MNP_PremierPrenomFormatte_Nom, nom);
        nom = Trim(nom);
        if (!ATexte.isEmpty() && !nom.isEmpty())
            ATexte += i == n - 1 ? QString(u' ' + ChargerChaineRessource(RS_RequetesVisuEleve_Et) + u' ')
                                 : QStringLiteral(", ");
        ATexte += nom;
    }
}

// --- Birth and identity

void TRequetesVisuEleve::Nationalite(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    TypePays p;
    if (Lire(AEleve, e) && FXiPays->LireArticleSiExiste(e.InfoNaissance.NumeroPaysNat, p))
        ATexte = p.Nationalite;
}

void TRequetesVisuEleve::DateNaissance(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e) && e.InfoNaissance.Date != 0)
        ATexte = DateToStr(e.InfoNaissance.Date);
}

void TRequetesVisuEleve::VilleNaissance(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesVisuVille->LibelleVilleEtDepartement(e.InfoNaissance.NumeroVilleNaissance, ATexte);
}

void TRequetesVisuEleve::LettreSexe(uint32_t AEleve, QString& ATexte) const {
    TypeEleve e;
    Lire(AEleve, e);
    ATexte = e.InfoNaissance.Sexe ? QStringLiteral("F") : QStringLiteral("G");
}

void TRequetesVisuEleve::LibelleMajeur(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    if (FXiEleve->EstMajeur(AEleve))
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_Majeur);
}

void TRequetesVisuEleve::NumeroNational(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        ATexte = e.NumeroNational;
}

void TRequetesVisuEleve::NumeroSecuriteSocialeFormate(uint32_t AEleve, bool AAvecCle, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (!Lire(AEleve, e))
        return;
    const QString numero = SansBlancs(e.NumeroSecuriteSociale.Numero);
    const QString cle = SansBlancs(e.NumeroSecuriteSociale.Cle);
    QString masque;
    if (numero.size() == 13 && (cle.size() == 2 || !AAvecCle)) {
        const QString departement = numero.mid(5, 2);
        bool estEntier = false;
        const int v = departement.toInt(&estEntier);
        if (departement.compare(QStringLiteral("2A"), Qt::CaseInsensitive) == 0 ||
            departement.compare(QStringLiteral("2B"), Qt::CaseInsensitive) == 0)
            masque = QStringLiteral("!0 00 00 0L 000 000");
        else if (estEntier && ((v >= 1 && v <= 95) || v == 99))
            masque = QStringLiteral("!0 00 00 00 000 000");
        else if (estEntier && (v == 97 || v == 98))
            masque = QStringLiteral("!0 00 00 000 00 000");
    }
    if (!masque.isEmpty()) {
        QString valeur = numero;
        if (AAvecCle) {
            masque += QStringLiteral(" \\- 00");
            valeur += cle;
        }
        if (const auto texte = FormaterParMasque(masque, valeur)) {
            ATexte = *texte;
            return;
        }
    }
    ATexte = e.NumeroSecuriteSociale.Numero;
    if (AAvecCle && !cle.isEmpty())
        ATexte += QStringLiteral(" - ") + e.NumeroSecuriteSociale.Cle;
}

// --- Schooling

void TRequetesVisuEleve::DateEntreeEtablissement(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e) && e.DateEntreeEtablissement > 0)
        ATexte = DateToStr(e.DateEntreeEtablissement);
}

void TRequetesVisuEleve::DateSortieEtablissement(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e) && e.DateSortieEtablissement > 0)
        ATexte = DateToStr(e.DateSortieEtablissement);
}

void TRequetesVisuEleve::LibelleMotifDeSortie(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    TypeMotifDeSortie m;
    if (Lire(AEleve, e) && FXiMotifDeSortie->LireArticleSiExiste(e.NumeroMotifDeSortie, m))
        ATexte = m.LibelleLong;
}

void TRequetesVisuEleve::LibelleProvenance(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    TypeProvenance p;
    if (Lire(AEleve, e) && FXiProvenance->LireArticleSiExiste(e.NumeroProvenance, p))
        ATexte = p.LibelleLong;
}

void TRequetesVisuEleve::DernierEtablissement(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e) && e.NumeroDernierEtablissement != 0)
        FRequetesVisuEtablissement->NomComplet(e.NumeroDernierEtablissement, true, true, ATexte);
}

void TRequetesVisuEleve::EtablissementPrecedent(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e) && e.ScolaritePrecedente.NumeroEtablissement != 0)
        FRequetesVisuEtablissement->NomComplet(e.ScolaritePrecedente.NumeroEtablissement, true, true, ATexte);
}

void TRequetesVisuEleve::NomClassePrecedente(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        ATexte = e.ScolaritePrecedente.NomClasse;
}

void TRequetesVisuEleve::LibelleMEF(uint32_t AEleve, bool ACode, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    TypeMEF m;
    if (Lire(AEleve, e) && FXiMEF->LireArticleSiExiste(e.ScolariteActive.NumeroMEF, m))
        ATexte = ACode ? m.Code : m.LibelleLong;
}

void TRequetesVisuEleve::LibelleMEFPrecedent(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    TypeMEF m;
    if (Lire(AEleve, e) && FXiMEF->LireArticleSiExiste(e.ScolaritePrecedente.NumeroMEF, m))
        ATexte = m.LibelleLong;
}

void TRequetesVisuEleve::LibelleStatut(uint32_t AEleve, QString& ATexte) const {
    LibelleStatutScolarite(AEleve, false, ATexte);
}

void TRequetesVisuEleve::LibelleStatutScolarite(uint32_t AEleve, bool APrecedente, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (!Lire(AEleve, e))
        return;
    TypeStatutEleve s;
    const uint32_t statut =
        APrecedente ? e.ScolaritePrecedente.NumeroStatutEleve : e.ScolariteActive.NumeroStatutEleve;
    if (FXiStatutEleve->LireArticleSiExiste(statut, s))
        ATexte = s.LibelleLong;
}

void TRequetesVisuEleve::MarqueRedoublant(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e) && e.ScolariteActive.Redoublant)
        ATexte = QStringLiteral("R");
}

void TRequetesVisuEleve::LibelleRegime(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesVisuRegimes->LibelleRegime(e.ScolariteActive.NumeroRegimeEleve, true, ATexte);
}

void TRequetesVisuEleve::LibelleRegimeSortie(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesVisuRegimes->LibelleRegimeSortie(e.ScolariteActive.NumeroRegimeSortie, ATexte);
}

void TRequetesVisuEleve::LibelleExamenScolaire(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e) && e.NumeroExamenScolaire != 0)
        ATexte = FXiExamenScolaire->GetLibelle(e.NumeroExamenScolaire);
}

void TRequetesVisuEleve::LibelleJeuCoefficient(uint32_t AEleve, uint32_t APeriodeNotation, QString& ATexte) const {
    ATexte.clear();
    if (!FXiEleve->ExisteArticle(AEleve))
        return;
    const uint32_t jeu = FRequetesEleve->GetNumeroJeuCoefficientDEleve(AEleve, APeriodeNotation);
    if (jeu != 0) {
        TypeJeuCoefficient j;
        FXiJeuCoefficient->LireArticleSiExiste(jeu, j);
        ATexte = j.Libelle;
        return;
    }
    TypePeriodeNotation p;
    if (APeriodeNotation == 0 || !FXiPeriodeNotation->LireArticleSiExiste(APeriodeNotation, p))
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_Standard);
    else if (p.OrigineCreation >= OCPN_Pre_Trimestre1 && p.OrigineCreation <= OCPN_Pre_Annuelle)
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_Standard);
    else
        ATexte = p.Libelle;
}

// --- Certificates and insurance

void TRequetesVisuEleve::LibelleCertificat(Type3Etats AEtat, QString& ATexte) const {
    switch (AEtat) {
    case TE_Oui:
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_Delivree);
        break;
    case TE_Non:
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_NonDelivree);
        break;
    default:
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_NonRenseigne);
        break;
    }
}

void TRequetesVisuEleve::LibelleASSR1(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        LibelleCertificat(e.ASSR1, ATexte);
}

void TRequetesVisuEleve::LibelleASSR2(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        LibelleCertificat(e.ASSR2, ATexte);
}

void TRequetesVisuEleve::LibellePSC1(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        LibelleCertificat(e.PSC1, ATexte);
}

void TRequetesVisuEleve::LibelleASSR(uint32_t AEleve, QString& ATexte) const {
    TypeEleve e;
    Lire(AEleve, e);
    const bool assr1 = e.ASSR1 == TE_Oui;
    const bool assr2 = e.ASSR2 == TE_Oui;
    if (assr1 && assr2)
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_ASSR1Et2);
    else if (assr1)
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_ASSR1);
    else if (assr2)
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_ASSR2);
    else
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_Aucune);
}

void TRequetesVisuEleve::CompagnieAssurance(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    TypeCompagnieAssurance c;
    if (Lire(AEleve, e) && FXiCompagnieAssurance->LireArticleSiExiste(e.NumeroCompagnieAssurance, c))
        ATexte = c.Nom;
}

void TRequetesVisuEleve::PoliceAssurance(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        ATexte = e.PoliceAssurance;
}

void TRequetesVisuEleve::Mutuelle(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    TypeMutuelle m;
    if (Lire(AEleve, e) && FXiMutuelle->LireArticleSiExiste(e.NumeroMutuelle, m))
        ATexte = m.Nom;
}

void TRequetesVisuEleve::LibelleCotisationMutuelle(uint32_t AEleve, bool AAvecRaison, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (!Lire(AEleve, e))
        return;
    if (e.CotisationMutuelle == TE_Oui) {
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_Cotisation);
    } else if (e.CotisationMutuelle == TE_Non) {
        ATexte = ChargerChaineRessource(RS_RequetesVisuEleve_PasDeCotisation);
        if (AAvecRaison) {
            QString raison;
            RaisonNonCotisationMutuelle(AEleve, raison);
            if (!raison.isEmpty())
                ATexte += QStringLiteral(" (") + raison + u')';
        }
    }
}

void TRequetesVisuEleve::RaisonNonCotisationMutuelle(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    TypeRaisonNonCotisationMutuelle r;
    if (Lire(AEleve, e) &&
        FXiRaisonNonCotisationMutuelle->LireArticleSiExiste(e.NumeroRaisonNonCotisationMutuelle, r))
        ATexte = r.Libelle;
}

// --- Boarding

void TRequetesVisuEleve::NumeroChambre(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        ATexte = e.NumeroChambre;
}

void TRequetesVisuEleve::Dortoir(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        ATexte = e.Dortoir;
}

void TRequetesVisuEleve::IdentifiantSelf(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        ATexte = e.IdentifiantSelf;
}

// --- Contact details

void TRequetesVisuEleve::TelephonePortable(uint32_t AEleve, uint8_t AMode, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesVisuCoordonnees->TelephonePortable(e.NumeroCoordonnees, AMode, ATexte);
}

void TRequetesVisuEleve::IndicatifTelephonePortable(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesVisuCoordonnees->IndicatifTelephonePortable(e.NumeroCoordonnees, ATexte);
}

void TRequetesVisuEleve::Email(uint32_t AEleve, QString& ATexte) const {
    ATexte.clear();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesVisuCoordonnees->Email(e.NumeroCoordonnees, ATexte);
}

void TRequetesVisuEleve::InfosAdresse(uint32_t AEleve, TypeInfosAdresse& AInfos) const {
    AInfos = TypeInfosAdresse();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesCoordonnees->LireInfosAdresse(e.NumeroCoordonnees, AInfos);
}

void TRequetesVisuEleve::InfosTelephone(uint32_t AEleve, TypeInfosTelephone& AInfos) const {
    AInfos = TypeInfosTelephone();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesCoordonnees->LireInfosTelephone(e.NumeroCoordonnees, AInfos);
}

void TRequetesVisuEleve::InfosWeb(uint32_t AEleve, TypeInfosWeb& AInfos) const {
    AInfos = TypeInfosWeb();
    TypeEleve e;
    if (Lire(AEleve, e))
        FRequetesCoordonnees->LireInfosWeb(e.NumeroCoordonnees, AInfos);
}

// --- Groups and subjects

void TRequetesVisuEleve::NomsDesGroupesDEleve(uint32_t AEleve, bool ANomTEV, TDateTime ADebut, TDateTime AFin,
                                              QString& ATexte) const {
    ATexte.clear();
    if (!FXiEleve->ExisteArticle(AEleve))
        return;
    TCardinalDynArray groupes;
    FRequetesEleve->GetGroupesDEleve(AEleve, GAEV_SansImportance, ADebut, AFin, groupes);
    std::vector<uint32_t> tries(groupes.begin(), groupes.end());
    std::sort(tries.begin(), tries.end());
    tries.erase(std::unique(tries.begin(), tries.end()), tries.end());
    for (const uint32_t g : tries) {
        TypeGroupe groupe;
        FXiGroupe->LireArticleSiExiste(g, groupe);
        if (!ATexte.isEmpty())
            ATexte += QStringLiteral(", ");
        ATexte += ANomTEV ? groupe.NomTEV : groupe.NomKORVANE;
    }
}

void TRequetesVisuEleve::DateFormatee(TDateTime ADate, bool AHorsFinAnnee, const QString& AFormat,
                                      QString& ATexte) const {
    ATexte.clear();
    if (ADate > 0 && (!AHorsFinAnnee || ADate != FParametresAnnee->DerniereDate()))
        ATexte = FormatDateTime(AFormat, ADate);
}

void TRequetesVisuEleve::DateSortieDeGroupeFormatee(uint32_t AEleve, uint32_t AGroupe, bool AHorsFinAnnee,
                                                    const QString& AFormat, QString& ATexte) const {
    ATexte.clear();
    if (!FXiEleve->ExisteArticle(AEleve))
        return;
    DateFormatee(FRequetesEleve->GetDateSortieDeGroupe(AEleve, AGroupe, 0, MaxDateTime), AHorsFinAnnee, AFormat,
                 ATexte);
}

void TRequetesVisuEleve::DateSortieDeClasseFormatee(uint32_t AEleve, uint32_t AClasse, bool AHorsFinAnnee,
                                                    const QString& AFormat, QString& ATexte) const {
    ATexte.clear();
    if (!FXiEleve->ExisteArticle(AEleve))
        return;
    DateFormatee(FRequetesEleve->GetDateSortieDeClasse(AEleve, AClasse, 0, MaxDateTime), AHorsFinAnnee, AFormat,
                 ATexte);
}

void TRequetesVisuEleve::TexteMatiere(uint32_t AMatiere, bool ACode, QString& ATexte) const {
    TypeMatiere m;
    if (FXiMatiere->LireArticleSiExiste(AMatiere, m))
        ATexte = ACode ? m.Code : m.Libelle;
    else
        ATexte.clear();
}

void TRequetesVisuEleve::LibellesMatieresDEleve(uint32_t AEleve, TypeGenreAnnee AGenreAnnee, uint32_t AOrdre,
                                                QString& ATexte) const {
    ATexte.clear();
    if (!FXiEleve->ExisteArticle(AEleve))
        return;
    const TCardinalDynArray relations = FXiRelationMatiereEleve->ListerMatieresEleve(AEleve, AGenreAnnee, AOrdre);
    for (const uint32_t r : relations) {
        TypeRelationMatiereEleve relation;
        FXiRelationMatiereEleve->LireArticleSiExiste(r, relation);
        QString libelle;
        TexteMatiere(relation.NumeroMatiere, false, libelle);
        if (!ATexte.isEmpty())
            ATexte += QStringLiteral(", ");
        ATexte += libelle;
    }
}

void TRequetesVisuEleve::LibelleMatiereDeRang(uint32_t AEleve, TypeGenreAnnee AGenreAnnee, bool ACode,
                                              uint32_t AOrdre, QString& ATexte) const {
    ATexte.clear();
    if (!FXiEleve->ExisteArticle(AEleve))
        return;
    const uint32_t r = FXiRelationMatiereEleve->GetNumeroParOrdre(AGenreAnnee, AEleve, AOrdre);
    if (r == 0)
        return;
    TypeRelationMatiereEleve relation;
    FXiRelationMatiereEleve->LireArticleSiExiste(r, relation);
    TexteMatiere(relation.NumeroMatiere, ACode, ATexte);
}

void TRequetesVisuEleve::LibellesMatieresSauf(uint32_t AEleve, const TypeEnsembleCardinal& AOrdres,
                                              TypeGenreAnnee AGenreAnnee, bool ACode, QString& ATexte) const {
    ATexte.clear();
    if (!FXiEleve->ExisteArticle(AEleve))
        return;
    const TCardinalDynArray relations = FXiRelationMatiereEleve->ListerMatieresEleve(AEleve, AGenreAnnee, 0);
    for (const uint32_t r : relations) {
        TypeRelationMatiereEleve relation;
        FXiRelationMatiereEleve->LireArticleSiExiste(r, relation);
        if (AOrdres.Contains(relation.Ordre) || relation.NumeroMatiere == 0 || relation.NumeroMatiere == 1)
            continue;
        QString texte;
        TexteMatiere(relation.NumeroMatiere, ACode, texte);
        if (!ATexte.isEmpty())
            ATexte += QStringLiteral(", ");
        ATexte += texte;
    }
}

} // namespace vsm
