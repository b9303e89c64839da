// The tables of timetable files before 20 and grades files before 12 (20 for
// the orientation comments) that the current tables no longer have: which
// files get them, and what each old record becomes.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_MaitreDeStage.h"
#include "model/stored/NetTableKor_CommentaireOrientationAvantAmberon.h"
#include "model/stored/EtablissementAccueilKOR.h"
#include "model/stored/NetTableAmb_Historique.h"
#include "model/stored/NetTableKor_EtablissementAccueil.h"
#include "model/stored/NetTableKor_EtablissementKorAvantAmberon.h"
#include "model/stored/NetTableAmb_Dossier.h"
#include "model/stored/NetTableAmb_InternetRelationActualitePublic.h"
#include "model/stored/NetTableKor_AgentAvantAmberon.h"
#include "model/stored/NetTableKor_FonctionKorAvantAmberon.h"
#include "model/stored/NetTableKor_InfosAgentAvantAmberon.h"
#include "model/stored/NetTableTev_AutreParticipantConseilAvantAmberon.h"
#include "model/stored/NetTableTev_PresidentConseilAvantAmberon.h"
#include "model/stored/NetTableTev_ResponsablesEleveAvantAmberon.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_Zone.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"
#include "model/tables/TableAmb_LienParente.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_Responsable.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/FormeAncienneEssai.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace vsm {
namespace {

using essai::V;

class NetTablesAvantAmberon : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    // Reading an older file gives the stored base its converters before the
    // tables are set up; the translators go into them.
    NetTablesAvantAmberon() { FNetBase->CreerConvertisseurs(); }
    // An old record through the stored form of that section: whether the
    // form kept it (it keeps none but the orientation comments).
    template <class TNet, class TNetRec, class T>
    bool Convertir(const char16_t* ASection, const TNetRec& ASource, T& ADestination) {
        auto* net = Net<TNet>(ASection);
        if (!net) {
            ADD_FAILURE() << "no older layout for that section";
            return false;
        }
        IPtr<IErreur> e;
        net->ConvertirNetEnType(ASource, ADestination, e, GenreConversionCreation);
        if (Supports<IAbandonLectureArticle>(e))
            return false;
        EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
        return true;
    }
    uint32_t Responsable(const QString& ANom) {
        auto& t = FBase.Xi<TXiResponsable>();
        TypeResponsable r;
        t.InitialiserArticle(r);
        r.Nom = ANom;
        r.NumeroAuthentifiant = Authentifiant(GConnex_Resp, GAut_Amberon, ANom);
        r.NumeroAuthentifiantENT = Authentifiant(GConnex_Resp, GAut_ENT, QStringLiteral("ent ") + ANom);
        return t.Creer(r);
    }
    uint32_t Authentifiant(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre, const QString& ALogin) {
        auto& t = FBase.Xi<TXiAuthentifiant>();
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(AConnexion, AGenre, a);
        a.Login.SetEnClair(ALogin);
        return t.Creer(a);
    }
    uint32_t LienParente(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiLienParente>();
        TypeLienParente l;
        t.InitialiserArticle(l);
        l.LibelleLong = ALibelle;
        return t.Creer(l);
    }
    uint32_t Translation(const char16_t* ATranslateur, uint32_t AAncien) {
        return Convertisseurs().Translater(QString::fromUtf16(ATranslateur), AAncien);
    }
};

TEST_F(NetTablesAvantAmberon, OnlyOlderFilesOfTheirProductGetTheseTables) {
    VerifierDispositions({
        {POV_TEV, {19, 9}, u"AUTREPARTICIPANTCONSEIL", "TNetAutreParticipantConseilTEVAvantAmberon"},
        {POV_TEV, {20, 0, 0, 0}, u"AUTREPARTICIPANTCONSEIL", ""},
        {POV_KORVANE, {11}, u"AUTREPARTICIPANTCONSEIL", ""},
        {POV_TEV, {15}, u"PRESIDENTCONSEILTEVAVANTAMBERON", "TNetPresidentConseilTEVAvantAMBERON"},
        {POV_AMBERON, {15}, u"PRESIDENTCONSEILTEVAVANTAMBERON", ""},
        {POV_TEV, {19}, u"RESPONSABLESELEVE", "TNetResponsablesEleveTEVAvantAmberon"},
        {POV_TEV, {20}, u"RESPONSABLESELEVE", ""},
        {POV_KORVANE, {11, 9}, u"FONCTION", "TNetFonctionKORAvant12_0_0"},
        {POV_KORVANE, {9, 0, 0, 0}, u"FONCTION", "TNetFonctionKORAvant12_0_0"},
        {POV_KORVANE, {8, 5}, u"FONCTION", ""},
        {POV_KORVANE, {12}, u"FONCTION", ""},
        {POV_TEV, {11}, u"FONCTION", ""},
        {POV_KORVANE, {19}, u"COMMENTAIREORIENTATIONKORAVANTAMBERON", "TNetCommentaireOrientationKorAvantAmberon"},
        {POV_KORVANE, {20, 0, 0, 0}, u"COMMENTAIREORIENTATIONKORAVANTAMBERON", ""},
        {POV_AMBERON, {19}, u"COMMENTAIREORIENTATIONKORAVANTAMBERON", ""},
        {POV_KORVANE, {11}, u"ETABLISSEMENTACCUEIL", "TNetEtablissementAccueilAvant12_0_0"},
        {POV_KORVANE, {12, 0, 0, 0}, u"ETABLISSEMENTACCUEIL", ""},
        {POV_KORVANE, {11}, u"ETABLISSEMENTKORAVANTAMBERON", "TNetEtablissementKorAvantAmberon"},
        {POV_TEV, {11}, u"ETABLISSEMENTKORAVANTAMBERON", ""},
        {POV_KORVANE, {11}, u"INFOSAGENT", "TNetInfosAgentKORAvant12_0_0"},
        {POV_KORVANE, {8}, u"INFOSAGENT", ""},
        {POV_KORVANE, {12}, u"INFOSAGENT", ""},
        {POV_KORVANE, {11}, u"AGENT", "TNetAgentKORAvant12_0_0"},
        {POV_AMBERON, {11}, u"AGENT", ""},
    });
}

TEST_F(NetTablesAvantAmberon, TheTablesOfOlderFilesAreAddedOnceAndOnlyForThem) {
    const int32_t tables = FBase.NombreTables();
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    EXPECT_EQ(FBase.NombreTables(), tables);
    EXPECT_EQ(FBase.GetTableDeClasse<TXiFonction>(), nullptr);
    Instancier(POV_KORVANE, V({11}));
    ASSERT_NE(FBase.GetTableDeClasse<TXiFonction>(), nullptr);
    ASSERT_NE(FBase.GetTableDeClasse<TXiCommentaireOrientationKorAvantAmberon>(), nullptr);
    const int32_t avecAnciennes = FBase.NombreTables();
    Instancier(POV_KORVANE, V({10, 5}));
    EXPECT_EQ(FBase.NombreTables(), avecAnciennes);
    EXPECT_NE(Net<TNetFonctionKORAvant12_0_0>(u"FONCTION"), nullptr);
    // A later version: nothing is ever written in these layouts.
    Instancier(POV_KORVANE, V({20, 0, 0, 0}));
    EXPECT_EQ(Net(u"FONCTION"), nullptr);
    EXPECT_EQ(Net(u"COMMENTAIREORIENTATIONKORAVANTAMBERON"), nullptr);
}

TEST_F(NetTablesAvantAmberon, RecordSizesAreThoseOfTheOldFiles) {
    EXPECT_EQ(sizeof(TypeNetResponsablesEleveTEVAvantAmberon), 40u);
    EXPECT_EQ(sizeof(TypeNetFonctionKORAvant12_0_0), 72u);
    EXPECT_EQ(offsetof(TypeNetFonctionKORAvant12_0_0, GenreFonction), 68u);
    EXPECT_EQ(sizeof(TypeNetCommentaireOrientationKorAvantAmberon), 520u);
    EXPECT_EQ(offsetof(TypeNetCommentaireOrientationKorAvantAmberon, IdentEleve), 516u);
    EXPECT_EQ(sizeof(TypeNetEtablissementAccueilAvant12_0_0), 136u);
    EXPECT_EQ(offsetof(TypeNetEtablissementAccueilAvant12_0_0, Ville), 90u);
    EXPECT_EQ(offsetof(TypeNetEtablissementAccueilAvant12_0_0, IdentZone), 132u);
    EXPECT_EQ(sizeof(TypeNetEtablissementKorAvantAmberon), 160u);
    EXPECT_EQ(offsetof(TypeNetEtablissementKorAvantAmberon, Lieu), 98u);
    EXPECT_EQ(sizeof(TypeNetAgentKORAvant12_0_0), 124u);
    EXPECT_EQ(offsetof(TypeNetAgentKORAvant12_0_0, IdentFonction), 104u);
    EXPECT_EQ(offsetof(TypeNetAgentKORAvant12_0_0, IdentAutorisation), 120u);
}

// --- Guardians for meetings

class NetResponsablesEleveAvantAmberon : public NetTablesAvantAmberon {
protected:
    void SetUp() override {
        Instancier(POV_TEV, V({19}));
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FPere = Responsable(QStringLiteral("Martin P"));
        FMere = Responsable(QStringLiteral("Martin M"));
        FLien = LienParente(QStringLiteral("Père"));
    }
    TypeNetResponsablesEleveTEVAvantAmberon Ancien() {
        TypeNetResponsablesEleveTEVAvantAmberon s{};
        s.Ident = 7;
        s.IdentEleve = Ident<TXiEleve>(FEleve);
        s.IdentResponsable1 = Ident<TXiResponsable>(FPere);
        s.IdentLienParente1 = Ident<TXiLienParente>(FLien);
        s.Responsable1Convoque = true;
        s.DestinataireInfosEleve1 = false;
        s.IdentResponsable2 = Ident<TXiResponsable>(FMere);
        s.Responsable2Convoque = false;
        s.DestinataireInfosEleve2 = true;
        s.RencontresSeparees = true;
        return s;
    }
    bool Lire(const TypeNetResponsablesEleveTEVAvantAmberon& ASource) {
        TypeResponsablesEleveAvantAmberon d;
        return Convertir<TNetResponsablesEleveTEVAvantAmberon>(u"RESPONSABLESELEVE", ASource, d);
    }
    TXiRelationEleveResponsable& Relations() { return FBase.Xi<TXiRelationEleveResponsable>(); }
    uint32_t FEleve = 0, FPere = 0, FMere = 0, FLien = 0;
};

TEST_F(NetResponsablesEleveAvantAmberon, ARecordBecomesTheStudentsChoiceAndTwoLegalRelations) {
    EXPECT_FALSE(Lire(Ancien()));
    EXPECT_TRUE(FBase.Xi<TXiEleve>().Contenu(FEleve)->RencontresSepareesDesResponsables);
    const uint32_t r1 = Relations().RelationDuResponsableLegal(FEleve, 1);
    const uint32_t r2 = Relations().RelationDuResponsableLegal(FEleve, 2);
    ASSERT_NE(r1, 0u);
    ASSERT_NE(r2, 0u);
    const TypeRelationEleveResponsable& a = *Relations().Contenu(r1);
    EXPECT_EQ(a.NumeroResponsable, FPere);
    EXPECT_EQ(a.NumeroLienParente, FLien);
    EXPECT_TRUE(a.DestinataireInfosRencontre);
    EXPECT_FALSE(a.DestinataireInfosEleve);
    const TypeRelationEleveResponsable& b = *Relations().Contenu(r2);
    EXPECT_EQ(b.NumeroResponsable, FMere);
    EXPECT_EQ(b.NumeroLienParente, 0u);
    EXPECT_FALSE(b.DestinataireInfosRencontre);
    EXPECT_TRUE(b.DestinataireInfosEleve);
}

TEST_F(NetResponsablesEleveAvantAmberon, MissingArticlesGiveNoRelationAndNoFailure) {
    struct Cas {
        const char* Nom;
        std::function<void(TypeNetResponsablesEleveTEVAvantAmberon&)> Modifier;
        int Relations;
    };
    const Cas cas[] = {
        {"no student", [](auto& s) { s.IdentEleve = 0; }, 0},
        {"unknown student", [](auto& s) { s.IdentEleve = 9999; }, 0},
        {"no second guardian", [](auto& s) { s.IdentResponsable2 = 0; }, 1},
        {"unknown first guardian", [](auto& s) { s.IdentResponsable1 = 8888; }, 1},
        // The second relation of one guardian is refused by the table; the first stays.
        {"one guardian twice", [](auto& s) { s.IdentResponsable2 = s.IdentResponsable1; }, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Relations().Vider();
        auto s = Ancien();
        c.Modifier(s);
        EXPECT_NO_THROW(EXPECT_FALSE(Lire(s)));
        EXPECT_EQ(int(Relations().ListerParEleve(FEleve).size()), c.Relations);
    }
}

// --- Functions of grades files

class NetFonctionKorAvantAmberon : public NetTablesAvantAmberon {
protected:
    void SetUp() override {
        Instancier(POV_KORVANE, V({11}));
        ASSERT_TRUE(Convertisseurs().ContainsKey(QString::fromUtf16(NomTranslateurFonctionKorAvantAmberon)));
    }
    // The ident the translator gives for the old function read.
    uint32_t Lire(uint32_t AIdent, const QString& ANom, uint8_t AGenrePersonnel, uint8_t AGenreFonction = FP_Direction) {
        TypeNetFonctionKORAvant12_0_0 s{};
        s.Ident = AIdent;
        s.Nom = ANom;
        s.GenrePersonnel = AGenrePersonnel;
        s.GenreFonction = AGenreFonction;
        TypeFonctionKorAvantAmberon d;
        EXPECT_NO_THROW(EXPECT_FALSE(Convertir<TNetFonctionKORAvant12_0_0>(u"FONCTION", s, d)));
        return Translation(NomTranslateurFonctionKorAvantAmberon, AIdent);
    }
    TXiFonctionPersonnel& Fonctions() { return FBase.Xi<TXiFonctionPersonnel>(); }
};

TEST_F(NetFonctionKorAvantAmberon, AStaffFunctionTakesTheOriginOfItsExactCaption) {
    struct Cas {
        const char* Nom;
        TypeOrigineCreationFonctionPersonnel Origine;
    };
    uint32_t ancien = 10;
    for (const Cas& c : {Cas{"Assistante sociale", OCFP_AssistanteSociale}, Cas{"CPE", OCFP_CPE},
                         Cas{"Surveillant", OCFP_Surveillant}, Cas{"surveillant", OCFP_UtilisateurPersonnel},
                         Cas{"Documentaliste", OCFP_UtilisateurPersonnel}}) {
        SCOPED_TRACE(c.Nom);
        const QString nom = QString::fromUtf8(c.Nom);
        Fonctions().Vider();
        const uint32_t ident = Lire(++ancien, nom, gpaPersonnel, FP_VieScolaire);
        const uint32_t numero = Fonctions().NumeroDIdent(ident);
        ASSERT_NE(numero, 0u);
        EXPECT_EQ(Fonctions().Contenu(numero)->Nom, nom);
        EXPECT_EQ(Fonctions().Contenu(numero)->OrigineCreation, c.Origine);
        EXPECT_EQ(Fonctions().Contenu(numero)->GenreFonction, FP_VieScolaire);
    }
}

TEST_F(NetFonctionKorAvantAmberon, InspectorsAndCompanyFunctionsAreTranslatedTheirOwnWay) {
    EXPECT_EQ(Lire(3, QStringLiteral("IPR"), gpaInspecteurPedagogique), FonctionInspecteurPedagogiqueAvantAmberon);
    auto& entreprise = FBase.Xi<TXiFonctionEntreprise>();
    const uint32_t ident = Lire(4, QStringLiteral("Tuteur"), gpaEntreprise);
    const uint32_t numero = entreprise.NumeroDIdent(ident);
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(entreprise.Contenu(numero)->Nom, QStringLiteral("Tuteur"));
    EXPECT_EQ(Fonctions().GetNumeroParNom(QStringLiteral("Tuteur")), 0u);
}

TEST_F(NetFonctionKorAvantAmberon, AFunctionOfAnExistingNameIsTakenAsItIs) {
    const uint32_t premiere = Lire(5, QStringLiteral("Intendant"), gpaPersonnel);
    const auto nombre = Fonctions().NombreArticles();
    EXPECT_EQ(Lire(6, QStringLiteral("Intendant"), gpaPersonnel), premiere);
    EXPECT_EQ(Fonctions().NombreArticles(), nombre);
}

TEST_F(NetFonctionKorAvantAmberon, ARecordItCannotConvertIsSkipped) {
    const auto nombre = Fonctions().NombreArticles();
    EXPECT_EQ(Lire(7, QStringLiteral("Inconnu"), 9), 0u);
    EXPECT_EQ(Lire(8, QStringLiteral("Genre hors liste"), gpaPersonnel, 200), 0u);
    EXPECT_EQ(Fonctions().NombreArticles(), nombre);
    // The same old ident twice: the second is skipped, the first kept.
    const uint32_t premiere = Lire(9, QStringLiteral("Gestionnaire"), gpaPersonnel);
    EXPECT_NE(premiere, 0u);
    EXPECT_EQ(Lire(9, QStringLiteral("Autre nom"), gpaPersonnel), premiere);
}

// --- Establishments of grades files

class NetEtablissementsAvantAmberon : public NetTablesAvantAmberon {
protected:
    void SetUp() override { Instancier(POV_KORVANE, V({11})); }
    TXiEtablissement& Etablissements() { return FBase.Xi<TXiEtablissement>(); }
    uint32_t Accueil(uint32_t AIdent, const QString& ACode, const QString& ANom, uint32_t AIdentZone = 0) {
        TypeNetEtablissementAccueilAvant12_0_0 s{};
        s.Ident = AIdent;
        s.Code = ACode;
        s.Nom = ANom;
        s.Ville = QStringLiteral("Lyon");
        s.IdentZone = AIdentZone;
        TypeEtablissementAccueilAvantAmberon d;
        EXPECT_NO_THROW(EXPECT_FALSE(Convertir<TNetEtablissementAccueilAvant12_0_0>(u"ETABLISSEMENTACCUEIL", s, d)));
        return Etablissements().NumeroDIdent(Translation(NomTranslateurEtablissementAccueilKOR, AIdent));
    }
    uint32_t DEleve(uint32_t AIdent, const QString& ACode, const QString& ANom) {
        TypeNetEtablissementKorAvantAmberon s{};
        s.Ident = AIdent;
        s.Code = ACode;
        s.Nom = ANom;
        s.Sigle = QStringLiteral("CLG");
        s.Lieu = QStringLiteral("Lyon");
        TypeEtablissementKorAvantAmberon d;
        EXPECT_NO_THROW(
            EXPECT_FALSE(Convertir<TNetEtablissementKorAvantAmberon>(u"ETABLISSEMENTKORAVANTAMBERON", s, d)));
        return Etablissements().NumeroDIdent(Translation(NomTranslateurEtablissementsSupprimes, AIdent));
    }
};

TEST_F(NetEtablissementsAvantAmberon, AHostEstablishmentIsMadeWithItsZone) {
    auto& zones = FBase.Xi<TXiZone>();
    TypeZone z;
    zones.InitialiserArticle(z);
    z.Libelle = QStringLiteral("Zone A");
    const uint32_t zone = zones.Creer(z);
    const uint32_t n = Accueil(3, QStringLiteral("0690001A"), QStringLiteral("Lycée Ampère"), Ident<TXiZone>(zone));
    ASSERT_NE(n, 0u);
    const TypeEtablissement& e = *Etablissements().Contenu(n);
    EXPECT_EQ(e.NumeroRNE, QStringLiteral("0690001A"));
    EXPECT_EQ(e.Nom, QStringLiteral("Lycée Ampère"));
    EXPECT_EQ(e.Utilisation, uint8_t(1u << UE_Accueil));
    EXPECT_EQ(e.NumeroZone, zone);
}

TEST_F(NetEtablissementsAvantAmberon, OneEstablishmentInBothOldTablesIsMadeOnceWithBothUses) {
    const uint32_t accueil = Accueil(3, QStringLiteral("0690001A"), QStringLiteral("Lycée Ampère"));
    const auto nombre = Etablissements().NombreArticles();
    ASSERT_NE(accueil, 0u);
    const uint32_t eleve = DEleve(40, QStringLiteral("0690001A"), QStringLiteral("Lycée Ampère"));
    ASSERT_EQ(eleve, accueil);
    EXPECT_EQ(Etablissements().NombreArticles(), nombre);
    EXPECT_EQ(Etablissements().Contenu(eleve)->Utilisation, uint8_t((1u << UE_Accueil) | (1u << UE_Eleve)));
    // Another name under the same code is another establishment; the code
    // being unique, it cannot be made and its old ident is translated to nothing.
    EXPECT_EQ(DEleve(41, QStringLiteral("0690001A"), QStringLiteral("Collège Ampère")), 0u);
    // Without a code, two of one name and code are one.
    const uint32_t sansCode = DEleve(42, QString(), QStringLiteral("Collège Curie"));
    ASSERT_NE(sansCode, 0u);
    EXPECT_EQ(Etablissements().Contenu(sansCode)->Sigle, QStringLiteral("CLG"));
    EXPECT_EQ(DEleve(43, QString(), QStringLiteral("Collège Curie")), sansCode);
}

// --- Staff details and staff of grades files

class NetAgentsAvantAmberon : public NetTablesAvantAmberon {
protected:
    void SetUp() override { Instancier(POV_KORVANE, V({11})); }
    // The old staff details of that ident, converted and kept; the contact
    // details made for them.
    uint32_t Infos(uint32_t AIdent, const QString& ALogin, const QString& AEmail, uint16_t AExpediteurs = 0) {
        TypeNetInfosAgentKORAvant12_0_0 s{};
        s.Ident = AIdent;
        s.Adresse1 = QStringLiteral("3 rue des Lilas");
        s.CodePostal = QStringLiteral("69003");
        s.Ville = QStringLiteral("Lyon");
        s.NumTelFixe = QStringLiteral("0472000000");
        s.NumTelPort.Indicatif = QStringLiteral("+33");
        s.NumTelPort.Numero = QStringLiteral("612345678");
        s.SMSAutorise = true;
        s.Email = AEmail;
        s.EMailAutorise = true;
        s.ExpediteursAutorises = AExpediteurs;
        essai::FormeAncienne(ALogin, s.Login);
        essai::FormeAncienne(QStringLiteral("secret"), s.MotDePasseInternet);
        s.MasquerMDPInternet = true;
        TypeInfosAgentAvantAmberon d;
        if (!Convertir<TNetInfosAgentKORAvant12_0_0>(u"INFOSAGENT", s, d))
            return 0;
        EXPECT_NE(FBase.GetTableDeClasse<TXiInfosAgentAvantAmberon>()->AjouterArticle(&d), 0u);
        return FBase.Xi<TXiCoordonnees>().NumeroDIdent(Translation(NomTranslateurInfosAgentEnCoordonnees, AIdent));
    }
    void Fonction(uint32_t AIdent, const QString& ANom, uint8_t AGenrePersonnel) {
        TypeNetFonctionKORAvant12_0_0 s{};
        s.Ident = AIdent;
        s.Nom = ANom;
        s.GenrePersonnel = AGenrePersonnel;
        s.GenreFonction = FP_Autre;
        TypeFonctionKorAvantAmberon d;
        Convertir<TNetFonctionKORAvant12_0_0>(u"FONCTION", s, d);
    }
    void Agent(uint32_t AIdent, const QString& ANom, uint32_t AIdentFonction, uint32_t AIdentInfos,
               bool ASanction = false) {
        TypeNetAgentKORAvant12_0_0 s{};
        s.Ident = AIdent;
        s.Nom = ANom;
        s.Prenoms = QStringLiteral("Jean");
        s.IdentFonction = AIdentFonction;
        s.IdentInfosAgent = AIdentInfos;
        s.AutoriseSanction = ASanction;
        TypeAgentKorAvantAmberon d;
        EXPECT_NO_THROW(EXPECT_FALSE(Convertir<TNetAgentKORAvant12_0_0>(u"AGENT", s, d)));
    }
    TXiAuthentifiant& Authentifiants() { return FBase.Xi<TXiAuthentifiant>(); }
};

TEST_F(NetAgentsAvantAmberon, StaffDetailsAreKeptAndGetContactDetails) {
    for (const char* email : {"", "jean@exemple.fr"}) {
        SCOPED_TRACE(email);
        const uint32_t ident = QString::fromUtf8(email).isEmpty() ? 5 : 6;
        const uint32_t n = Infos(ident, QStringLiteral("login%1").arg(ident), QString::fromUtf8(email));
        ASSERT_NE(n, 0u);
        const TypeCoordonnees& c = *FBase.Xi<TXiCoordonnees>().Contenu(n);
        EXPECT_EQ(c.Adresse1, QStringLiteral("3 rue des Lilas"));
        EXPECT_EQ(c.CodePostal, QStringLiteral("69003"));
        EXPECT_EQ(c.TelephoneFixe, QStringLiteral("0472000000"));
        EXPECT_EQ(c.TelephonePortable.Numero, QStringLiteral("612345678"));
        EXPECT_TRUE(c.SMSAutorise);
        EXPECT_EQ(c.Email, QString::fromUtf8(email));
        EXPECT_EQ(c.EmailAutorise, !QString::fromUtf8(email).isEmpty());
    }
}

TEST_F(NetAgentsAvantAmberon, AStaffMemberGetsItsFunctionLoginAndContactDetails) {
    const uint32_t coordonnees = Infos(5, QStringLiteral("dupont"), QStringLiteral("d@exemple.fr"), 0x2);
    Fonction(20, QStringLiteral("Intendant"), gpaPersonnel);
    Agent(70, QStringLiteral("CPE"), 20, 5, true);
    auto& personnels = FBase.Xi<TXiPersonnel>();
    const uint32_t n = personnels.NumeroDIdent(Translation(NomTranslateurAgentKorEnPersonnel, 70));
    ASSERT_NE(n, 0u);
    const TypePersonnel& p = *personnels.Contenu(n);
    EXPECT_EQ(p.Nom, QStringLiteral("CPE"));
    EXPECT_EQ(p.Prenom, QStringLiteral("Jean"));
    EXPECT_EQ(p.OrigineCreation, OCPe_Expl_CPE);
    EXPECT_EQ(p.NumeroFonction, FBase.Xi<TXiFonctionPersonnel>().GetNumeroParNom(QStringLiteral("Intendant")));
    EXPECT_EQ(p.NumeroCoordonnees, coordonnees);
    EXPECT_TRUE(p.AutoriseSanction);
    EXPECT_TRUE(p.DestinataireInfosGenerales);
    EXPECT_TRUE(p.DestinataireInfosParent);
    EXPECT_TRUE(p.EstExtrait);
    ASSERT_NE(p.NumeroAuthentifiant, 0u);
    const TypeAuthentifiant& a = *Authentifiants().Contenu(p.NumeroAuthentifiant);
    EXPECT_EQ(a.Login.GetEnClair(), QStringLiteral("dupont"));
    EXPECT_EQ(a.MotDePasse.GetEnClair(), QStringLiteral("secret"));
    EXPECT_TRUE(a.MasquerMDP);
    EXPECT_EQ(a.GenreConnexion, GConnex_PersonnelProfs);
}

TEST_F(NetAgentsAvantAmberon, TheStaffOfAnInspectorsFunctionBecomeInspectors) {
    Infos(5, QStringLiteral("ipr"), QString());
    Fonction(21, QStringLiteral("IPR"), gpaInspecteurPedagogique);
    const auto personnels = FBase.Xi<TXiPersonnel>().NombreArticles();
    Agent(71, QStringLiteral("Bernard"), 21, 5);
    EXPECT_EQ(FBase.Xi<TXiPersonnel>().NombreArticles(), personnels);
    auto& inspecteurs = FBase.Xi<TXiInspecteurPedagogique>();
    const uint32_t n = inspecteurs.NumeroDIdent(Translation(NomTranslateurAgentKorEnInspecteurPedagogique, 71));
    ASSERT_NE(n, 0u);
    const TypeInspecteurPedagogique& i = *inspecteurs.Contenu(n);
    EXPECT_EQ(i.Nom, QStringLiteral("Bernard"));
    EXPECT_TRUE(i.EstExtrait);
    EXPECT_EQ(Authentifiants().Contenu(i.NumeroAuthentifiant)->GenreConnexion, GConnex_Academie);
    EXPECT_EQ(Translation(NomTranslateurAgentKorEnPersonnel, 71), 0u);
}

TEST_F(NetAgentsAvantAmberon, ALoginAlreadyHeldIsReplacedAndAStaffMemberWithoutDetailsStillRead) {
    Infos(5, QStringLiteral("martin"), QString());
    Infos(6, QStringLiteral("MARTIN"), QString());
    Agent(72, QStringLiteral("Martin"), 0, 5);
    Agent(73, QStringLiteral("Martine"), 0, 6);
    Agent(74, QStringLiteral("Sans details"), 0, 0);
    auto& personnels = FBase.Xi<TXiPersonnel>();
    QStringList logins;
    for (uint32_t ancien : {72u, 73u, 74u}) {
        const uint32_t n = personnels.NumeroDIdent(Translation(NomTranslateurAgentKorEnPersonnel, ancien));
        ASSERT_NE(n, 0u) << ancien;
        EXPECT_EQ(personnels.Contenu(n)->NumeroFonction, 0u);
        logins << Authentifiants().Contenu(personnels.Contenu(n)->NumeroAuthentifiant)->Login.GetEnClair();
    }
    EXPECT_EQ(logins[0], QStringLiteral("martin"));
    EXPECT_TRUE(logins[1].startsWith(QStringLiteral("1RAZ"))) << logins[1].toStdString();
    EXPECT_EQ(logins[1].size(), LongueurLoginRemplacementAvantAmberon);
}

TEST_F(NetAgentsAvantAmberon, TheOriginOfAStaffMemberComesFromItsName) {
    struct Cas {
        const char* Nom;
        TypeOrigineCreationPersonnel Origine;
    };
    for (const Cas& c : {Cas{"Chef d'établissement", OCPe_Expl_ChefDEtab}, Cas{"CHEF D'ÉTABLISSEMENT", OCPe_Expl_ChefDEtab},
                         Cas{"ass. sociale", OCPe_Expl_AssSociale}, Cas{"Surveillant", OCPe_Expl_Surveillant},
                         Cas{"Conseil de discipline", OCPe_Expl_ConseilDiscipline}, Cas{"Proviseur", OCPe_Utilisateur},
                         Cas{"", OCPe_Utilisateur}})
        EXPECT_EQ(OriginePersonnelAvantAmberon(QString::fromUtf8(c.Nom)), c.Origine) << c.Nom;
}

// --- Orientation comments

TEST_F(NetTablesAvantAmberon, AnOrientationCommentIsKeptWithItsStudent) {
    Instancier(POV_KORVANE, V({19}));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Durand"));
    struct Cas {
        uint32_t IdentEleve;
        uint32_t NumeroEleve;
    };
    for (const Cas& c : {Cas{Ident<TXiEleve>(eleve), eleve}, Cas{0, 0}}) {
        TypeNetCommentaireOrientationKorAvantAmberon s{};
        s.Ident = 31;
        s.Libelle = QStringLiteral("Vers la seconde générale");
        s.IdentEleve = c.IdentEleve;
        TypeCommentaireOrientationKorAvantAmberon d;
        ASSERT_TRUE(Convertir<TNetCommentaireOrientationKorAvantAmberon>(u"COMMENTAIREORIENTATIONKORAVANTAMBERON",
                                                                         s, d));
        EXPECT_EQ(d.Ident, 31u);
        EXPECT_EQ(d.Libelle, QStringLiteral("Vers la seconde générale"));
        EXPECT_EQ(d.NumeroEleve, c.NumeroEleve);
    }
}

// --- Council participants

TEST_F(NetTablesAvantAmberon, CouncilParticipantsAreNeverKeptInTheirOldTable) {
    Instancier(POV_TEV, V({19}));
    TypeNetAutreParticipantConseilTEVAvantAmberon autre{};
    autre.Ident = 4;
    autre.Nom = QStringLiteral("Leroy");
    autre.IdentCivilite = 777;
    TypeAutreParticipantConseilAvantAmberon a;
    EXPECT_FALSE(Convertir<TNetAutreParticipantConseilTEVAvantAmberon>(u"AUTREPARTICIPANTCONSEIL", autre, a));
    TypeNetPresidentConseilTEVAvantAMBERON president{};
    president.Ident = 5;
    president.Nom = QStringLiteral("Morel");
    TypePresidentConseilAvantAmberon p;
    EXPECT_FALSE(Convertir<TNetPresidentConseilTEVAvantAMBERON>(u"PRESIDENTCONSEILTEVAVANTAMBERON", president, p));
}

} // namespace
} // namespace vsm
