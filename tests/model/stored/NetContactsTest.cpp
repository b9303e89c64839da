// Stored forms of the contact details, the communications, the user copies
// and the reference lists: the layout each base calls for, the contact
// details enciphered from 23.0.0 on, the communications of old grades files,
// the copies' links to the users base, the old department numbers and the
// built-in contract.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Communication.h"
#include "model/stored/NetTableAmb_Contrat.h"
#include "model/stored/NetTableAmb_Coordonnees.h"
#include "model/stored/NetTableAmb_CopieUtilisateur.h"
#include "model/stored/NetTableAmb_Departement.h"
#include "model/tables/I_GestionBaseUtilisateurs.h"
#include "model/tables/TableAmb_Communication.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_CopieUtilisateur.h"
#include "model/tables/TableUTI_GroupeUtilisateurs.h"
#include "model/tables/TableUTI_Utilisateur.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetContacts : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetContacts() { Instancier(POV_AMBERON, V({23, 0, 0, 0})); }
};

TEST_F(NetContacts, TheLayoutFollowsTheProductKindAndTheVersion) {
    struct Cas {
        const TDescriptionNetTable& Description;
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Attendu;
    };
    const TDescriptionNetTable& communication = TInstanciateurCommunication::Description();
    const TDescriptionNetTable& copie = TInstanciateurCopieUtilisateur::Description();
    const TDescriptionNetTable& correspondance = TInstanciateurCorrespondance::Description();
    const TDescriptionNetTable& contrat = TInstanciateurContrat::Description();
    const TDescriptionNetTable& departement = TInstanciateurDepartement::Description();
    const Cas cas[] = {
        {communication, POV_KORVANE, {11, 9}, "TNetCommunicationKORAvant12_0_0"},
        {communication, POV_KORVANE, {12}, "TNetCommunicationKORAvantAmberon"},
        {communication, POV_KORVANE, {20}, "TNetCommunication"},
        {communication, POV_AMBERON, {11}, "TNetCommunication"},
        {copie, POV_AMBERON, {21, 9}, "TNetCopieUtilisateurAvant22_0_0"},
        {copie, POV_TEV, {22}, "TNetCopieUtilisateur"},
        {correspondance, POV_KORVANE, {19}, "TNetCorrespondanceKORAvantAmberon"},
        {correspondance, POV_TEV, {19}, "TNetCorrespondance"},
        {contrat, POV_KORVANE, {19}, "TNetContratAmbAvant2000"},
        {contrat, POV_AMBERON, {20}, "TNetContrat"},
        {departement, POV_KORVANE, {11}, "TNetDepartementKORAvantAmberon"},
        {departement, POV_KORVANE, {12}, "TNetDepartementAmbAvant2000"},
        {departement, POV_TEV, {16}, "TNetDepartementAmbAvant2000"},
        {departement, POV_TEV, {20}, "TNetDepartement"},
    };
    for (const Cas& c : cas) {
        const TRegleDispositionNet* r = RegleDispositionNet(c.Description, c.Produit, V(c.Version));
        EXPECT_STREQ(r ? r->Nom : c.Description.NomCourante, c.Attendu)
            << int(c.Produit) << " " << V(c.Version).EnChaine(".", 0).toStdString();
    }
    const TDescriptionNetTable& coordonnees = TInstanciateurCoordonnees::Description();
    EXPECT_EQ(VersionMinimaleNet(coordonnees, POV_TEV), (std::vector<uint8_t>{16, 0, 0, 0}));
    EXPECT_EQ(VersionMinimaleNet(coordonnees, POV_KORVANE), (std::vector<uint8_t>{12, 0, 0, 0}));
    EXPECT_TRUE(VersionMinimaleNet(coordonnees, POV_SN).empty());
    EXPECT_EQ(VersionMinimaleNet(TInstanciateurCorrespondanceLivretScolaire::Description(), POV_SN),
              (std::vector<uint8_t>{23, 0, 0, 0}));
    EXPECT_EQ(VersionMinimaleNet(TInstanciateurCommentaireOrientation::Description(), POV_KORVANE),
              (std::vector<uint8_t>{21, 0, 0, 0}));
}

// --- Contact details

TEST_F(NetContacts, ContactDetailsAreEncipheredFrom23On) {
    struct Cas {
        std::vector<uint8_t> Version;
        bool Chiffree;
    };
    const Cas cas[] = {{{22, 5}, false}, {{22, 255, 255, 255}, false}, {{23, 0}, true}, {{23, 0, 0, 7}, true},
                       {{24}, true}};
    for (const Cas& c : cas) {
        Instancier(POV_AMBERON, V({21}));
        Instancier(POV_AMBERON, V(c.Version));
        TNetXi* net = Net<TNetCoordonnees>(u"COORDONNEES");
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(net->Options().Chiffrement, c.Chiffree) << V(c.Version).EnChaine(".", 0).toStdString();
    }
}

TEST_F(NetContacts, EncipheredContactDetailsReadBack) {
    auto& coordonnees = FBase.Xi<TXiCoordonnees>();
    TypeCoordonnees c;
    coordonnees.InitialiserArticle(c);
    c.Adresse1 = QStringLiteral("12 rue des Lilas");
    c.Email = QStringLiteral("famille@example.org");
    c.EmailAutorise = true;
    c.TelephonePortable.Indicatif = QStringLiteral("+33");
    c.TelephonePortable.Numero = QStringLiteral("612345678");
    const uint32_t numero = coordonnees.Creer(c);
    const uint32_t ident = coordonnees.IdentDeNumero(numero);

    TNetXi* net = Net(u"COORDONNEES");
    ASSERT_TRUE(net && net->Options().Chiffrement);
    TFluxMemoire flux;
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);
    net->Serialiser(formatter.get(), &TFSComplet);
    flux.SetPosition(0);
    const QByteArray octets = flux.Octets();
    EXPECT_FALSE(octets.contains(QStringLiteral("famille").toUtf8()));
    EXPECT_FALSE(octets.contains(QByteArray(reinterpret_cast<const char*>(u"famille"), 14)));

    coordonnees.Vider();
    net->Deserialiser(formatter.get(), &TFSComplet);
    TypeCoordonnees lu;
    coordonnees.LireArticle(coordonnees.NumeroDIdent(ident), lu);
    EXPECT_EQ(lu.Adresse1, c.Adresse1);
    EXPECT_EQ(lu.Email, c.Email);
    EXPECT_TRUE(lu.EmailAutorise);
    EXPECT_EQ(lu.TelephonePortable.Numero, c.TelephonePortable.Numero);
}

// --- Communications of old grades files

class NetCommunicationsKOR : public NetContacts {
protected:
    NetCommunicationsKOR() {
        Instancier(POV_KORVANE, V({11}));
        FHistorique = Creer<TConvertisseurEleveHistorique>();
        Convertisseurs().AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEleveHistorique),
                                              IPtr<IInterface>(FHistorique->Interface()));
    }
    TConvertisseurEleveHistorique* FHistorique = nullptr;
};

TEST_F(NetCommunicationsKOR, AnAgentBecomesItsStaffMember) {
    auto* net = Net<TNetCommunicationKORAvant12_0_0>(u"COMMUNICATION");
    ASSERT_NE(net, nullptr);
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Durand"));
    Convertisseurs().AjouterTranslateurCardinal(QString::fromUtf16(NomConvertisseurAgentKorEnPersonnel));
    Convertisseurs().AjouterTranslation(QString::fromUtf16(NomConvertisseurAgentKorEnPersonnel), 501,
                                        Ident<TXiPersonnel>(personnel));
    TypeNetCommunicationKORAvant12_0_0 stocke;
    stocke.Ident = 9;
    stocke.IdentEleve = Ident<TXiEleve>(FArticles.Eleve(QStringLiteral("Martin")));
    stocke.IdentAgent = 501;
    stocke.Commentaire = QStringLiteral("Appel");
    TypeCommunication lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e) << Messages(e).join(" | ").toStdString();
    EXPECT_EQ(lu.NumeroPersonnel, personnel);
    EXPECT_EQ(lu.Commentaire, QStringLiteral("Appel"));

    // An agent the translation does not know gives no staff member.
    stocke.IdentAgent = 502;
    e = nullptr;
    net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroPersonnel, 0u);
}

TEST_F(NetCommunicationsKOR, ACommunicationWithoutStudentIsKeptOrLeftOut) {
    struct Cas {
        uint32_t IdentEleve;
        bool Historique;
        bool Abandon;
    };
    // A student of the history, a student never heard of, no student.
    FHistorique->Ajouter(700, 55, true);
    const Cas cas[] = {{700, true, true}, {701, false, false}, {0, false, false}};
    for (uint8_t version : {11, 19}) {
        Instancier(POV_KORVANE, V({version}));
        TNetXi* net = Net(u"COMMUNICATION");
        ASSERT_NE(net, nullptr);
        for (const Cas& c : cas) {
            TypeCommunication lu;
            IPtr<IErreur> e;
            auto lire = [&](auto AStocke) {
                AStocke.Ident = 40 + c.IdentEleve;
                AStocke.IdentEleve = c.IdentEleve;
                net->ConvertirDepuisStockage(&AStocke, &lu, e, false);
            };
            if (version == 11)
                lire(TypeNetCommunicationKORAvant12_0_0());
            else
                lire(TypeNetCommunicationKORAvantAmberon());
            EXPECT_EQ(bool(Supports<IAbandonLectureArticle>(e)), c.Abandon) << c.IdentEleve;
            if (!c.Abandon) {
                EXPECT_FALSE(e) << Messages(e).join(" | ").toStdString();
            }
            EXPECT_EQ(lu.NumeroEleve, 0u);
            EXPECT_EQ(FHistorique->CommunicationEcartee(40 + c.IdentEleve), c.Historique);
        }
    }
}

TEST_F(NetContacts, TheCurrentCommunicationRequiresItsStudent) {
    TNetXi* net = Net(u"COMMUNICATION");
    ASSERT_NE(net, nullptr);
    auto tampon = net->AllouerTampon();
    TypeCommunication lu;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(tampon.Valeur(), &lu, e, false);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiEleve - IDENT = 0")});
}

// --- Departments of old grades files

TEST_F(NetContacts, AnOldDepartmentNumberBecomesItsCode) {
    Instancier(POV_KORVANE, V({10}));
    auto* net = Net<TNetDepartementKORAvantAmberon>(u"DEPARTEMENT");
    ASSERT_NE(net, nullptr);
    const std::pair<const char*, const char*> cas[] = {{"5", "005"}, {"2A", "2A"}, {"2b", "2B"}, {"75", "075"}};
    for (const auto& [numero, code] : cas) {
        TypeNetDepartementKORAvantAmberon stocke;
        stocke.Ident = 3;
        stocke.Numero = QString::fromLatin1(numero);
        stocke.Libelle = QStringLiteral("Ain");
        TypeDepartement lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.Code, QString::fromLatin1(code)) << numero;
        EXPECT_EQ(lu.Libelle, QStringLiteral("Ain"));
    }
}

// --- Copies of the users base

class TBaseUtilisateursEssai : public TObjetInterfacable, public IGestionBaseUtilisateursTables {
    VSM_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateursTables)
public:
    TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs() override { return &Groupes; }
    TXiUtilisateur* GetTableUtilisateurs() override { return &Utilisateurs; }
    TXiProfilServeur* GetTableProfilsServeur() override { return nullptr; }
    TAffectationsUtilisateurs* GetAffectationsUtilisateurs() override { return nullptr; }

    TXiGroupeUtilisateurs Groupes;
    TXiUtilisateur Utilisateurs;
};

class NetCopiesUtilisateurs : public NetContacts {
protected:
    NetCopiesUtilisateurs() {
        FUtilisateurs = Creer<TBaseUtilisateursEssai>();
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateursTables::IID,
                                                           FUtilisateurs->Interface());
    }
    ~NetCopiesUtilisateurs() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateursTables::IID);
    }
    uint32_t Utilisateur(const QString& ANom, const QString& APrenom) {
        TypeUtilisateur u;
        u.Nom = ANom;
        u.Prenom = APrenom;
        u.LoginUtilisateur.SetEnClair(ANom + APrenom);
        return FUtilisateurs->Utilisateurs.Creer(u);
    }

    TBaseUtilisateursEssai* FUtilisateurs = nullptr;
};

TEST_F(NetCopiesUtilisateurs, AUserCopyKeepsItsOriginalUntilTheOriginalIsRenamed) {
    auto* net = Net<TNetCopieUtilisateur>(u"COPIEUTILISATEUR");
    ASSERT_NE(net, nullptr);
    const uint32_t original = Utilisateur(QStringLiteral("Dupont"), QStringLiteral("Anne"));
    TypeCopieUtilisateur copie;
    copie.Nom = QStringLiteral("Dupont");
    copie.Prenom = QStringLiteral("Anne");
    copie.NumeroOriginal = original;
    TypeNetCopieUtilisateur stocke;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(copie, stocke, e, 0, GenreConversionModification);
    EXPECT_EQ(stocke.IdentOriginal, FUtilisateurs->Utilisateurs.IdentDeNumero(original));

    TypeCopieUtilisateur lu;
    net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.Prenom, QStringLiteral("Anne"));
    EXPECT_EQ(lu.NumeroOriginal, original);

    TypeUtilisateur u;
    FUtilisateurs->Utilisateurs.LireArticle(original, u);
    u.Prenom = QStringLiteral("Annie");
    FUtilisateurs->Utilisateurs.Modifier(original, u);
    net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroOriginal, 0u);
    // A change of another kind keeps the link.
    net->ConvertirNetEnType(stocke, lu, e, GenreConversionModification);
    EXPECT_EQ(lu.NumeroOriginal, original);
}

TEST_F(NetCopiesUtilisateurs, AnOldUserCopyKeepsOnlyAnOriginalWithoutFirstName) {
    Instancier(POV_AMBERON, V({21}));
    auto* net = Net<TNetCopieUtilisateurAvant22_0_0>(u"COPIEUTILISATEUR");
    ASSERT_NE(net, nullptr);
    const uint32_t sansPrenom = Utilisateur(QStringLiteral("Secrétariat"), QString());
    const uint32_t avecPrenom = Utilisateur(QStringLiteral("Dupont"), QStringLiteral("Anne"));
    for (uint32_t original : {sansPrenom, avecPrenom}) {
        TypeNetCopieUtilisateurAvant22_0_0 stocke;
        stocke.Ident = 4;
        stocke.Nom = FUtilisateurs->Utilisateurs.Contenu(original)->Nom;
        stocke.IdentOriginal = FUtilisateurs->Utilisateurs.IdentDeNumero(original);
        TypeCopieUtilisateur lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.NumeroOriginal, original == sansPrenom ? original : 0u);
    }
}

TEST_F(NetCopiesUtilisateurs, AGroupCopyLosesARenamedOriginal) {
    auto* net = Net<TNetCopieGroupeUtilisateur>(u"COPIEGROUPEUTILISATEUR");
    ASSERT_NE(net, nullptr);
    TypeGroupeUtilisateurs g;
    g.Nom = QStringLiteral("Vie scolaire");
    const uint32_t groupe = FUtilisateurs->Groupes.Creer(g);
    TypeNetCopieGroupeUtilisateur stocke;
    stocke.Ident = 2;
    stocke.IdentOriginal = FUtilisateurs->Groupes.IdentDeNumero(groupe);
    for (const char* nom : {"Vie scolaire", "Direction"}) {
        stocke.Nom = QString::fromUtf8(nom);
        TypeCopieGroupeUtilisateur lu;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.NumeroOriginal, stocke.Nom == g.Nom ? groupe : 0u) << nom;
    }
    // An identity the users base lacks gives no original and no error.
    stocke.IdentOriginal = 999;
    TypeCopieGroupeUtilisateur lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroOriginal, 0u);
}

TEST_F(NetContacts, WithoutAUsersBaseACopyHasNoOriginal) {
    auto* net = Net<TNetCopieUtilisateur>(u"COPIEUTILISATEUR");
    ASSERT_NE(net, nullptr);
    TypeNetCopieUtilisateur stocke;
    stocke.Ident = 1;
    stocke.IdentOriginal = 12;
    TypeCopieUtilisateur lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroOriginal, 0u);
    lu.NumeroOriginal = 3;
    net->ConvertirTypeEnNet(lu, stocke, e, 0, GenreConversionModification);
    EXPECT_EQ(stocke.IdentOriginal, 0u);
}

// --- The built-in contract

TEST_F(NetContacts, TheContractWithAnEmptyCodeIsBuiltInAndTheDefault) {
    auto& contrats = FBase.Xi<TXiContrat>();
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxContrat>(&FBase));
    gestionnaire->Initialiser(true);
    EXPECT_EQ(contrats.NombreArticles(), 0u);
    EXPECT_EQ(contrats.NumeroContratParDefaut(), 0u);

    gestionnaire->Initialiser(false);
    ASSERT_EQ(contrats.NombreArticles(), 1u);
    const uint32_t defaut = contrats.NumeroContratParDefaut();
    ASSERT_NE(defaut, 0u);
    EXPECT_TRUE(contrats.Contenu(defaut)->Code.isEmpty());

    // Found again by its code, even when nothing may be made.
    contrats.SetNumeroContratParDefaut(0);
    for (bool sansCreation : {false, true}) {
        gestionnaire->Initialiser(sansCreation);
        EXPECT_EQ(contrats.NombreArticles(), 1u);
        EXPECT_EQ(contrats.NumeroContratParDefaut(), defaut);
    }
}

} // namespace
} // namespace vsm
