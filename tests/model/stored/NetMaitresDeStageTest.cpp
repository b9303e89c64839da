// The stored forms of the people of the host companies and of the trades:
// the layouts of each file, the references a supervisor requires, and the
// coordinates and logins that grades files before 20 held in the
// supervisor's own record.

#include "core/crypto/ChiffrementOrvandel.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_MaitreDeStage.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/FormeAncienneEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

#include <QtCore/QtEndian>

#include <cstring>

namespace vsm {
namespace {

using essai::FormeAncienne;
using essai::V;

class NetMaitresDeStage : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetMaitresDeStage() {
        TypeEntreprise e;
        Entreprises().InitialiserArticle(e);
        e.RaisonSociale = QStringLiteral("Garage Martin");
        FEntreprise = Entreprises().Creer(e);
    }

    TXiEntreprise& Entreprises() { return FBase.Xi<TXiEntreprise>(); }
    TXiCoordonnees& Coordonnees() { return FBase.Xi<TXiCoordonnees>(); }
    TXiAuthentifiant& Authentifiants() { return FBase.Xi<TXiAuthentifiant>(); }

    uint32_t Login(TypeGenreAuthentifiant AGenre, const QString& ALogin) {
        TypeAuthentifiant a;
        Authentifiants().InitialiserAuthentifiant(GConnex_MaitresStages, AGenre, a);
        a.Login.SetEnClair(ALogin);
        return Authentifiants().Creer(a);
    }

    // An old supervisor of the company with empty logins and password.
    template <class TNetRec>
    TNetRec Ancien() {
        TNetRec s;
        s.Ident = 40;
        s.Nom = QStringLiteral("DUPONT");
        s.Prenoms = QStringLiteral("Marc");
        s.IdentEntreprise = Ident<TXiEntreprise>(FEntreprise);
        FormeAncienne(QString(), s.Login);
        FormeAncienne(QString(), s.LoginCAS);
        FormeAncienne(QString(), s.MotDePasse);
        return s;
    }

    template <class TNetRec>
    TypeMaitreDeStage Lire(const TNetRec& ASource, IPtr<IErreur>& AErreur) {
        TypeMaitreDeStage m;
        FBase.Xi<TXiMaitreDeStage>().InitialiserArticle(m);
        m.EstExtrait = false;
        Net(u"MAITREDESTAGE")->ConvertirDepuisStockage(&ASource, &m, AErreur, false);
        return m;
    }

    // The layout's class name for that file; "" when the table is not stored there.
    static std::string Disposition(const TDescriptionNetTable& ADescription, uint8_t AProduit,
                                   const std::vector<uint8_t>& AVersion) {
        const std::vector<uint8_t> minimum = VersionMinimaleNet(ADescription, AProduit);
        if (!minimum.empty() && V(AVersion) < V(minimum))
            return "";
        const TRegleDispositionNet* r = RegleDispositionNet(ADescription, AProduit, V(AVersion));
        return r ? r->Nom : ADescription.NomCourante;
    }

    uint32_t FEntreprise = 0;
};

TEST_F(NetMaitresDeStage, TheLayoutFollowsTheProductKindAndTheVersion) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Maitre;
        const char* Metier;
    };
    const Cas cas[] = {
        {POV_KORVANE, {11}, "TNetMaitreDeStageKORAvant12_0_0", ""},
        {POV_KORVANE, {12, 0, 0, 0}, "TNetMaitreDeStageKORAvantAmberon", ""},
        {POV_KORVANE, {20, 0, 0, 0}, "TNetMaitreDeStageKORAvant22_0_0", "TNetMetier"},
        {POV_KORVANE, {22}, "TNetMaitreDeStage", "TNetMetier"},
        {POV_TEV, {19}, "", ""},
        {POV_TEV, {21}, "TNetMaitreDeStage", "TNetMetier"},
        {POV_AMBERON, {20}, "", ""},
        {POV_AMBERON, {21}, "TNetMaitreDeStage", "TNetMetier"},
        {POV_SN, {5}, "TNetMaitreDeStage", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Produit) << " " << int(c.Version[0]));
        EXPECT_EQ(Disposition(TInstanciateurMaitreDeStage::Description(), c.Produit, c.Version), c.Maitre);
        EXPECT_EQ(Disposition(TInstanciateurMetier::Description(), c.Produit, c.Version), c.Metier);
    }
    Instancier(POV_KORVANE, V({11}));
    EXPECT_NE(Net<TNetMaitreDeStageKORAvant12_0_0>(u"MAITREDESTAGE"), nullptr);
    EXPECT_EQ(Net(u"METIER"), nullptr);
}

TEST_F(NetMaitresDeStage, TheCurrentLayoutRequiresTheCompanyAndBothMainLogins) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetMaitreDeStage>(u"MAITREDESTAGE");
    ASSERT_NE(net, nullptr);
    TypeMaitreDeStage m;
    m.Ident = 7;
    m.Nom = QStringLiteral("DUPONT");
    m.DestinataireLettre = true;
    m.EstResponsableEntreprise = true;
    m.EstExtrait = false;
    m.NumeroEntreprise = FEntreprise;
    m.NumeroAuthentifiant = Login(GAut_Amberon, QStringLiteral("mdupont"));
    m.NumeroAuthentifiantENT = Login(GAut_ENT, QStringLiteral("ABCDEFHJKMNPQRST"));
    TypeNetMaitreDeStage s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(m, s, e, 1, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_TRUE(s.DestinataireLettre);
    EXPECT_FALSE(s.DestinataireBulletin);
    EXPECT_EQ(s.IdentEntreprise, Ident<TXiEntreprise>(FEntreprise));

    // Read back: extracted when created, left as given when modified.
    for (uint8_t genre : {GenreConversionCreation, GenreConversionModification}) {
        TypeMaitreDeStage lu;
        lu.EstExtrait = false;
        net->ConvertirNetEnType(s, lu, e, genre);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.EstExtrait, genre == GenreConversionCreation);
        EXPECT_TRUE(lu.DestinataireLettre);
        EXPECT_TRUE(lu.EstResponsableEntreprise);
        EXPECT_EQ(lu.NumeroAuthentifiant, m.NumeroAuthentifiant);
        EXPECT_EQ(lu.NumeroAuthentifiantENT, m.NumeroAuthentifiantENT);
    }

    // Without company nor logins: three errors each way, the article still converted.
    m.NumeroEntreprise = m.NumeroAuthentifiant = m.NumeroAuthentifiantENT = 0;
    net->ConvertirTypeEnNet(m, s, e, 1, GenreConversionModification);
    ASSERT_TRUE(e);
    EXPECT_EQ(Messages(e).size(), 3);
    EXPECT_EQ(s.Nom, QStringLiteral("DUPONT"));
    e = nullptr;
    TypeMaitreDeStage lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    ASSERT_TRUE(e);
    EXPECT_EQ(Messages(e).size(), 3);
    EXPECT_EQ(lu.Nom, QStringLiteral("DUPONT"));
}

TEST_F(NetMaitresDeStage, GradesFilesBefore22ReadEveryoneAsASupervisor) {
    Instancier(POV_KORVANE, V({21}));
    TypeNetMaitreDeStageKORAvant22_0_0 s;
    s.Ident = 3;
    s.Nom = QStringLiteral("DURAND");
    s.DestinataireLettre = true;
    s.IdentEntreprise = Ident<TXiEntreprise>(FEntreprise);
    s.IdentAuthentifiant = Ident<TXiAuthentifiant>(Login(GAut_Amberon, QStringLiteral("durand")));
    s.IdentAuthentifiantENT = Ident<TXiAuthentifiant>(Login(GAut_ENT, QStringLiteral("ZYXWVUTSRQPNMKJH")));
    IPtr<IErreur> e;
    const TypeMaitreDeStage m = Lire(s, e);
    EXPECT_FALSE(e);
    EXPECT_TRUE(m.EstMaitreDeStage);
    EXPECT_FALSE(m.EstResponsableEntreprise);
    EXPECT_TRUE(m.DestinataireLettre);
    EXPECT_TRUE(m.EstExtrait);
    EXPECT_EQ(m.NumeroEntreprise, FEntreprise);
}

TEST_F(NetMaitresDeStage, OldSupervisorsGetCoordinatesOfTheirOwn) {
    struct Cas {
        std::vector<uint8_t> Version;
        const char16_t *EMail, *Fax, *Numero;
        bool SMSStocke;
        bool AvecCoordonnees, SMS, Lettre;
    };
    const Cas cas[] = {
        {{15}, u"", u"", u"", false, false, false, false},
        {{15}, u"", u"01 02 03 04 05", u"", false, true, false, false},
        {{16}, u"m@x.fr", u"", u"0601", true, true, true, false},
        {{11}, u"", u"", u"0602", false, true, true, true},
        {{10}, u"", u"", u"", true, false, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Version[0]) << " " << QString::fromUtf16(c.Fax).toStdString());
        Instancier(POV_KORVANE, V(c.Version));
        const uint32_t avant = Coordonnees().NombreArticles();
        IPtr<IErreur> e;
        TypeMaitreDeStage m;
        if (c.Version[0] < 12) {
            auto s = Ancien<TypeNetMaitreDeStageKORAvant12_0_0>();
            s.EMail = QString::fromUtf16(c.EMail);
            s.NumeroFax = QString::fromUtf16(c.Fax);
            s.TelephonePortable.Numero = QString::fromUtf16(c.Numero);
            s.SMSAutorise = c.SMSStocke;
            s.DestinataireCourrier = true;
            m = Lire(s, e);
            EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"MAITREDESTAGE"), s), 579);
        } else {
            auto s = Ancien<TypeNetMaitreDeStageKORAvantAmberon>();
            s.EMail = QString::fromUtf16(c.EMail);
            s.NumeroFax = QString::fromUtf16(c.Fax);
            s.TelephonePortable.Numero = QString::fromUtf16(c.Numero);
            s.SMSAutorise = c.SMSStocke;
            s.DestinataireCourrier = true;
            s.DestinataireBulletin = true;
            m = Lire(s, e);
            EXPECT_TRUE(m.DestinataireBulletin);
        }
        EXPECT_FALSE(e) << Messages(e).join(u'\n').toStdString();
        EXPECT_EQ(m.Nom, QStringLiteral("DUPONT"));
        EXPECT_EQ(m.NumeroEntreprise, FEntreprise);
        EXPECT_TRUE(m.EstMaitreDeStage);
        EXPECT_FALSE(m.EstResponsableEntreprise);
        EXPECT_TRUE(m.EstExtrait);
        EXPECT_EQ(m.DestinataireLettre, c.Lettre);
        if (!c.AvecCoordonnees) {
            EXPECT_EQ(m.NumeroCoordonnees, 0u);
            EXPECT_EQ(Coordonnees().NombreArticles(), avant);
            continue;
        }
        ASSERT_NE(m.NumeroCoordonnees, 0u);
        const TypeCoordonnees* co = Coordonnees().Contenu(m.NumeroCoordonnees);
        EXPECT_EQ(co->AutreTelephone, QString::fromUtf16(c.Fax));
        EXPECT_EQ(co->Email, QString::fromUtf16(c.EMail));
        EXPECT_EQ(co->TelephonePortable.Numero, QString::fromUtf16(c.Numero));
        EXPECT_EQ(co->SMSAutorise, c.SMS);
    }
}

TEST_F(NetMaitresDeStage, OldSupervisorsGetTheLoginsTheirRecordHeld) {
    Instancier(POV_KORVANE, V({15}));
    {
        // Nothing known: no main login, no single sign-on.
        IPtr<IErreur> e;
        const TypeMaitreDeStage m = Lire(Ancien<TypeNetMaitreDeStageKORAvantAmberon>(), e);
        EXPECT_EQ(m.NumeroAuthentifiant, 0u);
        EXPECT_EQ(m.NumeroAuthentifiantCAS, 0u);
        EXPECT_EQ(Authentifiants().NombreArticles(), 0u);
    }
    auto s = Ancien<TypeNetMaitreDeStageKORAvantAmberon>();
    s.Ident = 41;
    FormeAncienne(QStringLiteral("m.dupont"), s.Login);
    FormeAncienne(QStringLiteral("Hibou"), s.MotDePasse);
    FormeAncienne(QStringLiteral("marc.dupont"), s.LoginCAS);
    s.MasquerMDP = true;
    IPtr<IErreur> e;
    const TypeMaitreDeStage m = Lire(s, e);
    EXPECT_FALSE(e);
    ASSERT_NE(m.NumeroAuthentifiant, 0u);
    const TypeAuthentifiant* a = Authentifiants().Contenu(m.NumeroAuthentifiant);
    EXPECT_EQ(a->GenreAuthentifiant, GAut_Amberon);
    EXPECT_EQ(a->GenreConnexion, GConnex_MaitresStages);
    EXPECT_EQ(a->Login.GetEnClair(), QStringLiteral("m.dupont"));
    EXPECT_EQ(a->MotDePasse.GetEnClair(), QStringLiteral("Hibou"));
    EXPECT_EQ(a->Login.FModeComparaison, 3u);
    EXPECT_EQ(a->MotDePasse.FModeComparaison, 3u);
    EXPECT_TRUE(a->MasquerMDP);
    EXPECT_EQ(a->MD5MotDePasse.Valeur, TGUID{});
    ASSERT_NE(m.NumeroAuthentifiantCAS, 0u);
    const TypeAuthentifiant* cas = Authentifiants().Contenu(m.NumeroAuthentifiantCAS);
    EXPECT_EQ(cas->GenreAuthentifiant, GAut_CAS);
    EXPECT_EQ(cas->GenreConnexion, GConnex_MaitresStages);
    EXPECT_EQ(cas->Login.GetEnClair(), QStringLiteral("marc.dupont"));

    // A login already held (case ignored) cannot be made again: the
    // supervisor is read without it.
    s.Ident = 42;
    FormeAncienne(QStringLiteral("M.DUPONT"), s.Login);
    FormeAncienne(QString(), s.LoginCAS);
    const TypeMaitreDeStage doublon = Lire(s, e);
    EXPECT_EQ(doublon.NumeroAuthentifiant, 0u);
    EXPECT_EQ(doublon.Nom, QStringLiteral("DUPONT"));
}

TEST_F(NetMaitresDeStage, GradesFilesBefore12KeepNamedCivilitiesAndTranslateFunctions) {
    auto& civilites = FBase.Xi<TXiCivilite>();
    TypeCivilite c;
    civilites.InitialiserArticle(c);
    c.Nom = QStringLiteral("M.");
    const uint32_t monsieur = civilites.Creer(c);
    c.Nom = QStringLiteral("  ");
    const uint32_t blanche = civilites.Creer(c);
    auto& fonctions = FBase.Xi<TXiFonctionEntreprise>();
    TypeFonctionEntreprise f;
    fonctions.InitialiserArticle(f);
    f.Nom = QStringLiteral("Tuteur");
    const uint32_t tuteur = fonctions.Creer(f);

    Instancier(POV_KORVANE, V({11}));
    Convertisseurs().AjouterTranslateurCardinal(QString::fromUtf16(NomTranslateurFonctionKorAvantAmberon));
    Convertisseurs().AjouterTranslation(QString::fromUtf16(NomTranslateurFonctionKorAvantAmberon), 900,
                                        Ident<TXiFonctionEntreprise>(tuteur));
    struct Cas {
        uint32_t Civilite, Fonction;
        uint32_t NumeroCivilite, NumeroFonction;
    };
    const Cas cas[] = {{Ident<TXiCivilite>(monsieur), 900, monsieur, tuteur}, {Ident<TXiCivilite>(blanche), 901, 0, 0}};
    for (const Cas& k : cas) {
        auto s = Ancien<TypeNetMaitreDeStageKORAvant12_0_0>();
        s.IdentCivilite = k.Civilite;
        s.IdentFonction = k.Fonction;
        IPtr<IErreur> e;
        const TypeMaitreDeStage m = Lire(s, e);
        EXPECT_FALSE(e);
        EXPECT_EQ(m.NumeroCivilite, k.NumeroCivilite);
        EXPECT_EQ(m.NumeroFonctionEntreprise, k.NumeroFonction);
    }
    // The company is required.
    auto s = Ancien<TypeNetMaitreDeStageKORAvant12_0_0>();
    s.IdentEntreprise = 0;
    IPtr<IErreur> e;
    const TypeMaitreDeStage m = Lire(s, e);
    ASSERT_TRUE(e);
    EXPECT_EQ(Messages(e).size(), 1);
    EXPECT_EQ(m.NumeroEntreprise, 0u);
}

TEST_F(NetMaitresDeStage, TradesAreCopiedEvenForADeletion) {
    Instancier(POV_KORVANE, V({20, 0, 0, 0}));
    auto* net = Net<TNetMetier>(u"METIER");
    ASSERT_NE(net, nullptr);
    TypeNetMetier s;
    s.Ident = 12;
    s.Libelle = QStringLiteral("Mécanicien");
    TypeMetier m;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, m, e, GenreConversionSuppression);
    EXPECT_EQ(m.Ident, 12u);
    EXPECT_EQ(m.Libelle, QStringLiteral("Mécanicien"));
}

} // namespace
} // namespace vsm
