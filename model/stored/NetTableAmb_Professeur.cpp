#include "model/stored/NetTableAmb_Professeur.h"

#include "core/crypto/ChiffrementOrvandel.h"
#include "core/crypto/Type_MotDePasseChiffre.h"
#include "core/journal/DebugLogger.h"
#include "core/meta/SousErreur.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/base/BaseXiAmb.h"
#include "model/stored/ConvertisseurInspecteurPedagogique.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_ContraintesProfesseur.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "model/tables/TableAmb_RelationProfesseurEtablissementVS.h"
#include "model/tables/TableAmb_Statut.h"
#include "model/tables/decl/Lieux.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

#include <QtCore/QtEndian>

namespace vsm {

namespace {

// What every layout but the grades files' reads the same way: the
// occurrence count's 32 bits and the preferred subject, whose substitute
// stands for a missing one.
template <class TNetRec>
void LireCommun(const TNetXi& ANet, const TNetRec& ASource, TypeProfesseur& ADestination, IPtr<IErreur>& AErreur) {
    ADestination.NombreDOccurences = int32_t(ASource.NombreDOccurences);
    auto* matieres = TableDe<TXiMatiere>(ANet.BaseXi());
    ADestination.NumeroMatierePref =
        ConvertirIdentEnNumero(matieres, ASource.IdentMatierePref, true,
                               matieres ? matieres->GetNumeroMatiereParDefaut() : 0, true, AErreur, ANet.Xi());
}

void AjouterErreurConversionBase(const QString& ATexte, IPtr<IErreur>& AErreur) {
    AjouterSousErreur(IPtr<IErreur>(Creer<TErreur>(ATexte)), AErreur, QStringLiteral("Pb conversion base"));
}

// The login of that kind a built-in row that stands for no one gets: one
// with an empty login per kind, shared by the built-in rows (a second empty
// login of the same kind would break the logins' uniqueness).
uint32_t AuthentifiantVide(TXiAuthentifiant& AAuthentifiants, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant a;
    AAuthentifiants.InitialiserAuthentifiant(GConnex_PersonnelProfs, AGenre, a);
    if (const uint32_t existant = AAuthentifiants.ChercherAuthentifiant(a.Login, AGenre, GConnex_PersonnelProfs))
        return existant;
    return AAuthentifiants.Creer(a);
}

} // namespace

uint32_t VilleDeNom(TBaseXi* ABaseXi, const QString& ANom) {
    if (ANom.isEmpty())
        return 0;
    auto* villes = TableDe<TXiVille>(ABaseXi);
    if (!villes)
        return 0;
    if (const uint32_t trouvee = villes->ChercherParLibelle(ANom, false))
        return trouvee;
    try {
        auto* departements = TableDe<TXiDepartement>(ABaseXi);
        TypeVille v;
        villes->InitialiserArticle(v);
        v.Libelle = ANom;
        v.NumeroDepartement = departements ? departements->GetNumeroParCodeNormalise(QString()) : 0;
        return villes->Creer(v);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Ville %1 non créée : %2").arg(ANom, e.Message()));
        return 0;
    }
}

// --- The establishment of the older files

void TActionPLAConversionEtablissementVS::Init() {
    TActionPostLectureArticleAmb::Init();
    FIdentEtablissementVS = 0;
}

void TActionPLAConversionEtablissementVS::SetInfos(uint32_t AIdentEtablissementVS) {
    FIdentEtablissementVS = AIdentEtablissementVS;
    Activer();
}

void TActionPLAConversionEtablissementVS::Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    try {
        const uint32_t etablissement =
            ConvertirIdentEnNumero(TableDe<TXiEtablissement>(FBaseXiAmb), FIdentEtablissementVS, false, 0, false,
                                   AErreur, TableNetDansBase<TXiProfesseur>(FBaseXiAmb));
        auto* relations = TableDe<TXiRelationProfesseurEtablissementVS>(FBaseXiAmb);
        if (etablissement == 0 || !relations)
            return;
        TypeRelationProfesseurEtablissementVS r;
        relations->InitialiserArticle(r);
        r.NumeroProfesseur = ANumeroArticle;
        r.NumeroEtablissement = etablissement;
        relations->Creer(r);
    } catch (const std::exception&) {
        const QString texte =
            QStringLiteral("Erreur à la récupération de l'établissement VS du professeur No %1").arg(ANumeroArticle);
        if (AErreur)
            AjouterSousErreur(IPtr<IErreur>(Creer<TErreur>(texte)), AErreur, texte);
        else
            AErreur = IPtr<IErreur>(Creer<TErreur>(texte));
    }
}

// --- Current and recent layouts

void TNetProfesseur::CompleterLecture(const TypeNetProfesseur& ASource, TypeProfesseur& ADestination,
                                      IPtr<IErreur>& AErreur, uint8_t) {
    LireCommun(*this, ASource, ADestination, AErreur);
}

void TNetProfesseur::CompleterEcriture(const TypeProfesseur& ASource, TypeNetProfesseur& ADestination,
                                       IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NombreDOccurences = uint32_t(ASource.NombreDOccurences);
    ADestination.IdentMatierePref = ConvertirNumeroEnIdent(TableNetDansBase<TXiMatiere>(BaseXi()),
                                                           ASource.NumeroMatierePref, true, 0, false, AErreur, Xi());
}

void TNetProfesseurAvant23::CompleterLecture(const TypeNetProfesseurAvant23& ASource, TypeProfesseur& ADestination,
                                             IPtr<IErreur>& AErreur, uint8_t) {
    LireCommun(*this, ASource, ADestination, AErreur);
}

void TNetProfesseurAvant22::CompleterLecture(const TypeNetProfesseurAvant22& ASource, TypeProfesseur& ADestination,
                                             IPtr<IErreur>& AErreur, uint8_t) {
    LireCommun(*this, ASource, ADestination, AErreur);
    ArmerActionEtablissementVS(ASource.IdentEtablissementVS);
}

void TNetProfesseurAvant21::CompleterLecture(const TypeNetProfesseurAvant21& ASource, TypeProfesseur& ADestination,
                                             IPtr<IErreur>& AErreur, uint8_t) {
    LireCommun(*this, ASource, ADestination, AErreur);
    ADestination.NumeroVilleNaissance = VilleDeNom(BaseXi(), ASource.LieuNaissance);
    ArmerActionEtablissementVS(ASource.IdentEtablissementVS);
}

void TNetProfesseurAMBAvant20_0_0::CompleterLecture(const TypeNetProfesseurAMBAvant20_0_0& ASource,
                                                    TypeProfesseur& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    LireCommun(*this, ASource, ADestination, AErreur);
    ADestination.NumeroVilleNaissance = VilleDeNom(BaseXi(), ASource.LieuNaissance);
    ArmerActionEtablissementVS(ASource.IdentEtablissementVS);
}

// --- Grades files before 12

void TNetProfesseurKORAvant12_0_0::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetProfesseurKORAvant12_0_0_Base::AvantLecture(AErreur);
    if (TXiClientServeur_* statuts = TableNetDansBase<TXiStatut>(BaseXi()))
        BaseXi()->CreerArticlesInitiaux(statuts->ClasseTable(), false);
}

void TNetProfesseurKORAvant12_0_0::CompleterLecture(const TypeNetProfesseurKORAvant12_0_0& ASource,
                                                    TypeProfesseur& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    // The rights profile: the first predefined one when missing (a
    // historical teacher may have none).
    auto* profils = TableDe<TXiAutorisationProfesseur>(BaseXi());
    ADestination.NumeroAutorisation = ConvertirIdentEnNumero(profils, ASource.IdentAutorisation, !ASource.Historique,
                                                             profils ? profils->Profil1() : 0, true, AErreur, Xi());
    // The civility only when it has a name.
    auto* civilites = TableDe<TXiCivilite>(BaseXi());
    const uint32_t civilite = ConvertirIdentEnNumero(civilites, ASource.IdentCivilite, false, 0, false, AErreur, Xi());
    if (civilite != 0 && civilites && civilites->EstNomRenseigne(civilite))
        ADestination.NumeroCivilite = civilite;
    // The password, its older form held as little-endian Cardinals, compared
    // without case nor accents. It would go to the login of this program,
    // which is not made here (see the header).
    TypeMotDePasseChiffreV1 ancien;
    for (std::size_t i = 0; i < std::size(ASource.MotDePasse); ++i)
        qToLittleEndian<uint32_t>(ASource.MotDePasse[i], ancien.Octets + 4 * i);
    TypeMotDePasseChiffre motDePasse(ancien);
    motDePasse.FModeComparaison = NORM_IGNORECASE | NORM_IGNORENONSPACE;
    (void)motDePasse;
    ADestination.NumeroDiscipline = ConvertirIdentEnNumero(TableNetDansBase<TXiDiscipline>(BaseXi()),
                                                           ASource.IdentDiscipline, false, 0, false, AErreur, Xi());
    SeparerHistorique(ASource, ADestination, AErreur);
    if (AErreur || ASource.Historique)
        return;
    CreerContraintesProfesseur(ADestination, AErreur);
}

void TNetProfesseurKORAvant12_0_0::SeparerHistorique(const TypeNetProfesseurKORAvant12_0_0& ASource,
                                                     TypeProfesseur& AProfesseur, IPtr<IErreur>& AErreur) {
    uint32_t nouvelIdent = ASource.Ident;
    if (ASource.Historique) {
        AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
        nouvelIdent = 0;
        if (auto* historiques = TableDe<TXiProfesseurHistorique>(BaseXi())) {
            try {
                // Two old teachers of one name become one history teacher.
                uint32_t numero = historiques->ChercherProfesseurHistorique(AProfesseur.Nom, AProfesseur.Prenom);
                if (numero == 0) {
                    TypeProfesseurHistorique h;
                    historiques->InitialiserArticle(h);
                    h.Nom = AProfesseur.Nom;
                    h.Prenom = AProfesseur.Prenom;
                    h.NumeroCivilite = AProfesseur.NumeroCivilite;
                    numero = historiques->Creer(h);
                }
                nouvelIdent = historiques->IdentDeNumero(numero);
            } catch (const Exception& e) {
                DebugLogger().logln(QStringLiteral("%1 : professeur historique %2 non créé : %3")
                                        .arg(Nom(), AProfesseur.Nom, e.Message()));
            }
        }
    }
    if (auto* separation = ConvertisseurNomme<TConvertisseurRessourceHistorique>(
            Convertisseurs(), QString::fromUtf16(NomConvertisseurProfesseurHistorique)))
        separation->AjouterOuRemplacer(ASource.Ident, nouvelIdent, ASource.Historique);
}

void TNetProfesseurKORAvant12_0_0::CreerContraintesProfesseur(TypeProfesseur& AProfesseur, IPtr<IErreur>& AErreur) {
    try {
        auto* contraintes = TableDe<TXiContraintesProfesseur>(BaseXi());
        if (!contraintes)
            throw Exception(QStringLiteral("Table des contraintes absente"));
        TypeContraintesProfesseur c;
        contraintes->InitialiserArticle(c);
        AProfesseur.NumeroContraintes = contraintes->Creer(c);
    } catch (const std::exception&) {
        AjouterErreurConversionBase(QStringLiteral("Erreur de création de la contrainte professeur"), AErreur);
    }
}

// --- Built-in teachers

TGestionnaireArticlesInitiauxProfesseur::TGestionnaireArticlesInitiauxProfesseur(TBaseXiAmb* ABaseXiAmb)
    : TGestionnaireArticlesInitiauxProfesseur(ABaseXiAmb, POV_KORVANE) {}

TGestionnaireArticlesInitiauxProfesseur::TGestionnaireArticlesInitiauxProfesseur(TBaseXiAmb* ABaseXiAmb,
                                                                                 uint8_t AGenreProduitApplication)
    : TGestionnaireArticlesInitiauxAmberon(ABaseXiAmb), FGenreProduitApplication(AGenreProduitApplication) {}

uint32_t TGestionnaireArticlesInitiauxProfesseur::CreerProfesseurInitial(bool ASansCreation, const QString& ANom,
                                                                         const QString& APrenom,
                                                                         int32_t ANombreDOccurences, bool) {
    auto* profs = TableDe<TXiProfesseur>(BaseXiAmb());
    if (!profs)
        return 0;
    if (const uint32_t trouve = profs->GetNumeroParNomEtPrenom(ANom, APrenom))
        return trouve;
    if (ASansCreation)
        return 0;
    try {
        TypeProfesseur p;
        profs->InitialiserArticle(p);
        p.Nom = ANom;
        p.Prenom = APrenom;
        p.NombreDOccurences = ANombreDOccurences;
        // Logins of its own, empty, and constraints of its own.
        auto* authentifiants = TableDe<TXiAuthentifiant>(BaseXiAmb());
        auto* contraintes = TableDe<TXiContraintesProfesseur>(BaseXiAmb());
        if (!authentifiants || !contraintes)
            return 0;
        p.NumeroAuthentifiant = AuthentifiantVide(*authentifiants, GAut_Amberon);
        p.NumeroAuthentifiantENT = AuthentifiantVide(*authentifiants, GAut_ENT);
        p.NumeroAuthentifiantVesmarin = AuthentifiantVide(*authentifiants, GAut_Vesmarin);
        TypeContraintesProfesseur c;
        contraintes->InitialiserArticle(c);
        p.NumeroContraintes = contraintes->Creer(c);
        return profs->Creer(p);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Professeur initial \"%1\" non créé : %2").arg(ANom, e.Message()));
        return 0;
    }
}

void TGestionnaireArticlesInitiauxProfesseur::Initialiser(bool ASansCreation) {
    auto* profs = TableDe<TXiProfesseur>(BaseXiAmb());
    if (!profs)
        return;
    if (const uint32_t parDefaut = CreerProfesseurInitial(ASansCreation, QString(), QString(), 1, true))
        profs->SetNumeroProfesseurParDefaut(parDefaut);
}

void TGestionnaireArticlesInitiauxProfesseur::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* profs = TableDe<TXiProfesseur>(BaseXiAmb());
    if (!profs || (FGenreProduitApplication != POV_AMBERON && FGenreProduitApplication != POV_TEV))
        return;
    if (const uint32_t nonDesigne = CreerProfesseurInitial(
            ASansCreation, ChargerChaineRessource(NetTableAmb_Professeur_RS_NomProfNonDesigne), QString(), 300, false))
        profs->SetNumeroProfesseurNonDesigne(nonDesigne);
}

// --- Setup

void ApresInstanciationProfesseur(TNetBase* ANetBase, TNetXi* ANet) {
    if (!ANetBase || !ANet)
        return;
    if (auto* avecEtablissement = dynamic_cast<TAvecActionEtablissementVS*>(ANet)) {
        auto* action = new TActionPLAConversionEtablissementVS(ANet->BaseXi());
        ANet->AjouterActionPostLecture(action);
        avecEtablissement->SetActionEtablissementVS(action);
    }
    TDictionnaireConvertisseurs* convertisseurs = ANetBase->Convertisseurs();
    if (!convertisseurs)
        return;
    if (dynamic_cast<TNetProfesseurKORAvant12_0_0*>(ANet)) {
        const QString nom = QString::fromUtf16(NomConvertisseurProfesseurHistorique);
        if (!convertisseurs->ContainsKey(nom))
            convertisseurs->AjouterConvertisseur(
                nom, IPtr<IInterface>(static_cast<ITranslateurCardinal*>(Creer<TConvertisseurRessourceHistorique>())));
    }
    const QString inspecteurs = QString::fromUtf16(NomConvertisseurInspecteurTEVAvantAmberon);
    if (!convertisseurs->ContainsKey(inspecteurs))
        convertisseurs->AjouterConvertisseur(
            inspecteurs, IPtr<IInterface>(Creer<TConvertisseurInspecteurPedagogique>(ANetBase->BaseXi())));
}

} // namespace vsm
