// The stored form of the teacher rights profiles: the layout of each product
// and version, the timetable rights brought up to date from the version that
// wrote them (or the profile kind's defaults), the disconnection settings of
// the layouts that lacked them, the built-in profiles of the oldest grades
// files known by their labels, and the two built-in profiles.

#include "core/objects/DictionnaireExtensions.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_AutorisationProfesseur.h"
#include "model/tables/I_ConversionDroitProfDeTEV.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

// Converted rights: 0xC0, the version that wrote them, then the bytes read.
// Default rights: 0xD0 and the profile kind.
class TConversionDroitsEssai : public TObjetInterfacable, public IConversionDroitProfDeTEV {
    VSM_INTERFACES(TObjetInterfacable, IConversionDroitProfDeTEV)
public:
    TBytes DroitsTEVParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) override {
        return TBytes{0xD0, uint8_t(AOrigine)};
    }
    TBytes ConvertirDroits(const TypeVersion& AVersion, const TBytes& ADroits) override {
        TBytes r{0xC0};
        r.insert(r.end(), AVersion.Numeros.begin(), AVersion.Numeros.end());
        r.insert(r.end(), ADroits.begin(), ADroits.end());
        return r;
    }
};

class NetAutorisationsProfesseur : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetAutorisationsProfesseur() {
        TSingletonDictionnaireExtensions::AjouterExtension(IConversionDroitProfDeTEV::IID, FConversion.get());
    }
    ~NetAutorisationsProfesseur() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IConversionDroitProfDeTEV::IID);
    }

    TXiAutorisationProfesseur& Profils() { return FBase.Xi<TXiAutorisationProfesseur>(); }

    // The profile read from AStocke through the stored form of that file.
    template <class TNet, class TStocke>
    TypeAutorisationProfesseur Lire(uint8_t AProduit, const TypeVersion& AVersion, const TStocke& AStocke) {
        Instancier(AProduit, AVersion);
        TypeAutorisationProfesseur lu;
        auto* net = Net<TNet>(u"AUTORISATIONPROFESSEUR");
        EXPECT_NE(net, nullptr) << AVersion.EnChaine().toStdString();
        if (!net)
            return lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&AStocke, &lu, e, false);
        EXPECT_FALSE(e);
        return lu;
    }
    void Declarer(bool ASansCreation) {
        IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxAutorisationProfesseur>(&FBase));
        g->DeclarerArticlesParDefaut(ASansCreation);
    }

    IPtr<IConversionDroitProfDeTEV> FConversion{Creer<TConversionDroitsEssai>()};
};

TEST_F(NetAutorisationsProfesseur, TheLayoutOfEachFile) {
    struct Cas {
        uint8_t Produit;
        TypeVersion Version;
        const char* Classe; // null: no stored form
    };
    // Neighbours differ within their first three numbers: the stored base sets
    // its tables up again only then.
    const Cas cas[] = {{POV_KORVANE, V({11}), "TNetAutorisationProfesseurKORAvant12_0_0"},
                       {POV_TEV, V({15, 9}), ""},
                       {POV_TEV, V({16, 0, 1, 0}), "TNetAutorisationProfesseurTEVAvant16_0_2"},
                       {POV_TEV, V({16, 0, 2, 3}), "TNetAutorisationProfesseurTEVAvant16_0_2_4"},
                       {POV_KORVANE, V({12}), "TNetAutorisationProfesseurKORAvant20_0_0"},
                       {POV_TEV, V({16, 0, 2, 4}), "TNetAutorisationProfesseurTEVAvant20_0_0"},
                       {POV_AMBERON, V({19}), ""},
                       {POV_AMBERON, V({20, 0, 0, 0}), "TNetAutorisationProfesseurAvant21_0_0"},
                       {POV_TEV, V({21}), "TNetAutorisationProfesseurAMBAvant22_0_0"},
                       {POV_KORVANE, V({22, 0, 1, 0}), "TNetAutorisationProfesseurAMBAvant22_0_1_1"},
                       {POV_AMBERON, V({23, 0, 0, 0}), "TNetAutorisationProfesseur"},
                       {POV_AMBERON, V({22, 0, 1, 1}), "TNetAutorisationProfesseurAMBAvant23_0_0"}};
    for (const Cas& c : cas) {
        Instancier(c.Produit, c.Version);
        EXPECT_EQ(ClasseNet(u"AUTORISATIONPROFESSEUR"), QString::fromLatin1(c.Classe))
            << int(c.Produit) << " " << c.Version.EnChaine().toStdString();
    }
}

TEST_F(NetAutorisationsProfesseur, TheOriginIsStoredOn32BitsAndReadFromItsLowByte) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetAutorisationProfesseur>(u"AUTORISATIONPROFESSEUR");
    ASSERT_NE(net, nullptr);
    TypeAutorisationProfesseur p;
    Profils().InitialiserArticle(p);
    p.OrigineCreation = OCAPr_Pre_Profil2;
    p.AutTev = {1, 2, 3};
    TypeNetAutorisationProfesseur s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(p, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.OrigineCreation, 2u);
    EXPECT_EQ(s.AutZor, (TBytes{1, 2, 3}));
    s.OrigineCreation = 0x0501;
    TypeAutorisationProfesseur lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.OrigineCreation, OCAPr_Pre_Profil1);
    EXPECT_EQ(lu.AutTev, (TBytes{1, 2, 3}));
}

// The timetable rights of each older layout, from the version named by the
// layout; the current ones as they are.
TEST_F(NetAutorisationsProfesseur, TimetableRightsAreBroughtUpToDate) {
    const TBytes lus{7, 8};
    {
        TypeNetAutorisationProfesseurAMBAvant23_0_0 s;
        s.AutZor = lus;
        EXPECT_EQ((Lire<TNetAutorisationProfesseurAMBAvant23_0_0>(POV_AMBERON, V({22, 5}), s).AutTev), lus);
    }
    {
        TypeNetAutorisationProfesseurAMBAvant22_0_1_1 s;
        s.AutZor = lus;
        EXPECT_EQ((Lire<TNetAutorisationProfesseurAMBAvant22_0_1_1>(POV_AMBERON, V({22, 0, 1}), s).AutTev),
                  (TBytes{0xC0, 22, 0, 1, 1, 7, 8}));
    }
    {
        TypeNetAutorisationProfesseurAMBAvant22_0_0 s;
        s.AutZor = lus;
        EXPECT_EQ((Lire<TNetAutorisationProfesseurAMBAvant22_0_0>(POV_AMBERON, V({21, 3}), s).AutTev),
                  (TBytes{0xC0, 22, 0, 0, 0, 7, 8}));
    }
    {
        TypeNetAutorisationProfesseurAvant21_0_0 s;
        s.AutZor = lus;
        EXPECT_EQ((Lire<TNetAutorisationProfesseurAvant21_0_0>(POV_TEV, V({20, 0, 0, 0}), s).AutTev),
                  (TBytes{0xC0, 22, 0, 0, 0, 7, 8}));
    }
    {
        TypeNetAutorisationProfesseurTEVAvant20_0_0 s;
        s.AutZor = lus;
        s.DelaiDeconnexion = 600;
        const TypeAutorisationProfesseur lu = Lire<TNetAutorisationProfesseurTEVAvant20_0_0>(POV_TEV, V({19}), s);
        EXPECT_EQ(lu.AutTev, (TBytes{0xC0, 20, 0, 0, 0, 7, 8}));
        EXPECT_EQ(lu.DelaiDeconnexion, 600u);
    }
    {
        TypeNetAutorisationProfesseurTEVAvant16_0_2_4 s;
        s.AutZor = lus;
        s.DelaiDeconnexion = 600;
        const TypeAutorisationProfesseur lu =
            Lire<TNetAutorisationProfesseurTEVAvant16_0_2_4>(POV_TEV, V({16, 0, 2, 3}), s);
        EXPECT_EQ(lu.AutTev, (TBytes{0xC0, 16, 0, 2, 4, 7, 8}));
        EXPECT_EQ(lu.DelaiDeconnexion, 600u);
    }
}

TEST_F(NetAutorisationsProfesseur, LayoutsWithoutDisconnectionSettingsGetTheDefaultOnes) {
    {
        TypeNetAutorisationProfesseurTEVAvant16_0_2 s;
        s.OrigineCreation = OCAPr_Pre_Profil1;
        s.Libelle = QStringLiteral("Profil 1");
        s.AutZor = {9};
        const TypeAutorisationProfesseur lu = Lire<TNetAutorisationProfesseurTEVAvant16_0_2>(POV_TEV, V({16, 0, 1}), s);
        EXPECT_TRUE(lu.DeconnexionAuto);
        EXPECT_EQ(lu.DelaiDeconnexion, 1800u);
        EXPECT_EQ(lu.OrigineCreation, OCAPr_Pre_Profil1);
        EXPECT_EQ(lu.AutTev, (TBytes{0xC0, 16, 0, 2, 4, 9}));
    }
    // Grades files before 20: rights converted when there are some, the
    // profile kind's defaults when there are none.
    for (const TBytes& stockes : {TBytes{9}, TBytes{}}) {
        TypeNetAutorisationProfesseurKORAvant20_0_0 s;
        s.OrigineCreation = OCAPr_Pre_Profil2;
        s.AutZor = stockes;
        s.AutVesmarin.SaisirB2i = true;
        const TypeAutorisationProfesseur lu =
            Lire<TNetAutorisationProfesseurKORAvant20_0_0>(POV_KORVANE, stockes.empty() ? V({15}) : V({15, 1}), s);
        EXPECT_TRUE(lu.DeconnexionAuto);
        EXPECT_EQ(lu.DelaiDeconnexion, 1800u);
        EXPECT_TRUE(lu.AutVesmarin.SaisirB2i);
        EXPECT_EQ(lu.AutTev, stockes.empty() ? (TBytes{0xD0, 2}) : (TBytes{0xC0, 16, 0, 2, 4, 9}));
    }
}

TEST_F(NetAutorisationsProfesseur, TheOldestGradesFilesKnowTheBuiltInProfilesByTheirLabels) {
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationAutorisationProfesseur Origine;
    };
    const Cas cas[] = {
        {u"PROFIL 2", OCAPr_Pre_Profil2}, {u"profil 1", OCAPr_Pre_Profil1}, {u"Profil 3", OCAPr_Utilisateur}};
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetAutorisationProfesseurKORAvant12_0_0>(u"AUTORISATIONPROFESSEUR");
    ASSERT_NE(net, nullptr);
    for (const Cas& c : cas) {
        TypeNetAutorisationProfesseurKORAvant12_0_0 s;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeAutorisationProfesseur lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(lu.Libelle, QString::fromUtf16(c.Libelle));
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << lu.Libelle.toStdString();
        EXPECT_EQ(lu.AutTev, (TBytes{0xD0, uint8_t(c.Origine)}));
        EXPECT_TRUE(lu.DeconnexionAuto);
        EXPECT_EQ(lu.DelaiDeconnexion, 1800u);
    }
}

TEST_F(NetAutorisationsProfesseur, ANewBaseReceivesExactlyTheTwoBuiltInProfiles) {
    Declarer(true);
    EXPECT_EQ(Profils().NombreArticles(), 0u);

    Declarer(false);
    ASSERT_EQ(Profils().NombreArticles(), 2u);
    const TypeAutorisationProfesseur* p1 = Profils().Contenu(Profils().Profil1());
    const TypeAutorisationProfesseur* p2 = Profils().Contenu(Profils().Profil2());
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->Libelle, QStringLiteral("Profil 1"));
    EXPECT_EQ(p1->AutTev, (TBytes{0xD0, 1}));
    EXPECT_FALSE(p1->AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale);
    EXPECT_EQ(p2->Libelle, QStringLiteral("Profil 2"));
    EXPECT_EQ(p2->AutTev, (TBytes{0xD0, 2}));
    EXPECT_TRUE(p2->AutModeEnseignant.AccesServiceAutreProfs);
    EXPECT_FALSE(p2->AutModeEnseignant.MasquerAppreciation);
    for (const TypeAutorisationProfPrincipal& pp :
         {p2->AutVesmarin.AutProfPrincipal, p2->AutModeEnseignant.AutProfPrincipal, p2->AutInternet.AutProfPrincipal}) {
        EXPECT_TRUE(pp.SaisieAppGenerale && pp.ModifPhotoEleve && pp.ImpressionBulletin && pp.SaisieOrientation &&
                    pp.AccesModeConseilDeClasse);
        EXPECT_FALSE(pp.ModifAppAutresProfs || pp.ModifierMaquetteReleve);
    }

    Declarer(false);
    EXPECT_EQ(Profils().NombreArticles(), 2u);
}

TEST_F(NetAutorisationsProfesseur, AUsersProfileBearingTheLabelIsMarkedEvenWhenNothingMayBeMade) {
    TypeAutorisationProfesseur p;
    Profils().InitialiserArticle(p);
    p.Libelle = QStringLiteral("Profil 1");
    p.DelaiDeconnexion = 300;
    const uint32_t profil = Profils().Creer(p);

    Declarer(true);
    EXPECT_EQ(Profils().NombreArticles(), 1u);
    EXPECT_EQ(Profils().Profil1(), profil);
    EXPECT_EQ(Profils().Contenu(profil)->DelaiDeconnexion, 300u);
    EXPECT_EQ(Profils().Profil2(), 0u);
}

} // namespace
} // namespace vsm
