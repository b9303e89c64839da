// The tables of grades files before 20 the platform no longer has: the
// layout each file gets, places read and turned into towns, class memberships
// turned into dated memberships (bringing back the classes and students that
// had left, for files before 12), group memberships handed to their
// converter, and student telephones left unread.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_RelationRessourceEleve.h"
#include "model/stored/NetTableKor_LieuAvantAmberon.h"
#include "model/stored/NetTableKor_RelationClasseEleveAvantAmberon.h"
#include "model/stored/NetTableKor_RelationGroupeEleveAvantAmberon.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ClasseHistorique.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_EleveHistorique.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/decl/Lieux.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/xi/ExceptionsNet.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetTablesKorAvantAmberon : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    uint32_t Departement(const QString& ACode) {
        TypeDepartement d;
        FBase.Xi<TXiDepartement>().InitialiserArticle(d);
        d.Code = ACode;
        d.Libelle = ACode;
        return FBase.Xi<TXiDepartement>().Creer(d);
    }
    uint32_t Pays(const QString& ANom) {
        TypePays p;
        FBase.Xi<TXiPays>().InitialiserArticle(p);
        p.Nom = ANom;
        p.Nationalite = ANom;
        return FBase.Xi<TXiPays>().Creer(p);
    }
    uint32_t Lieu(uint32_t AIdent, const QString& ALibelle, uint32_t ADepartement, uint32_t APays) {
        TypeLieu l;
        l.Ident = AIdent;
        l.Libelle = ALibelle;
        l.NumeroDepartement = ADepartement;
        l.NumeroPays = APays;
        return FBase.Xi<TXiLieu>().AjouterArticle(&l);
    }
    uint32_t NombreRelations(uint32_t AClasse, uint32_t AEleve) {
        return uint32_t(FBase.Xi<TXiRelationRessourceEleve>()
                            .GetNumerosRelationsEleveRessource(AEleve, TypeGenreRessource::Classe, AClasse)
                            .size());
    }
    template <class TNet, class TStocke>
    IPtr<IErreur> LireRelation(const char16_t* ASection, const TStocke& AStocke) {
        IPtr<IErreur> e;
        auto* net = Net<TNet>(ASection);
        if (!net) {
            ADD_FAILURE() << "no such layout";
            return e;
        }
        net->ConvertirEnregistrement(AStocke, e);
        return e;
    }
    template <class TStocke>
    static TStocke Appartenance(uint32_t AIdentRessource, uint32_t AIdentEleve, TDateTime ADebut, TDateTime AFin) {
        TStocke s;
        s.Ident = 1;
        if constexpr (requires(TStocke x) { x.IdentClasse; })
            s.IdentClasse = AIdentRessource;
        else
            s.IdentGroupe = AIdentRessource;
        s.IdentEleve = AIdentEleve;
        s.DateDebut = ADebut;
        s.DateFin = AFin;
        return s;
    }
};

// --- Layout choice

TEST_F(NetTablesKorAvantAmberon, OnlyGradesFilesBefore20HoldTheseTables) {
    VerifierDispositions({
        {POV_KORVANE, {11, 9}, u"LIEUKORAVANTAMBERON", "TNetLieuKORAvant12_0_0"},
        {POV_KORVANE, {19, 5}, u"LIEUKORAVANTAMBERON", "TNetLieuKorAvantAmberon"},
        {POV_KORVANE, {20}, u"LIEUKORAVANTAMBERON", ""},
        {POV_AMBERON, {19}, u"LIEUKORAVANTAMBERON", ""},
        {POV_TEV, {11}, u"LIEUKORAVANTAMBERON", ""},
        {POV_KORVANE, {11}, u"RELATIONCLASSEELEVEKORAVANTAMBERON", "TNetRelationClasseEleveKORAvant12_0_0"},
        {POV_KORVANE, {19}, u"RELATIONCLASSEELEVEKORAVANTAMBERON", "TNetRelationClasseEleveKORAvantAmberon"},
        {POV_KORVANE, {20}, u"RELATIONCLASSEELEVEKORAVANTAMBERON", ""},
        {POV_AMBERON, {19}, u"RELATIONCLASSEELEVEKORAVANTAMBERON", ""},
        {POV_KORVANE, {11}, u"RELATIONGROUPEELEVEKORAVANTAMBERON", "TNetRelationGroupeEleveKORAvantAmberon"},
        {POV_KORVANE, {19}, u"RELATIONGROUPEELEVEKORAVANTAMBERON", "TNetRelationGroupeEleveKORAvantAmberon"},
        {POV_KORVANE, {20}, u"RELATIONGROUPEELEVEKORAVANTAMBERON", ""},
        {POV_TEV, {19}, u"RELATIONGROUPEELEVEKORAVANTAMBERON", ""},
    });
    EXPECT_EQ(TInstanciateurTelephoneEleveKorAvantAmberon::Instancier(FNetBase), nullptr);
}

TEST_F(NetTablesKorAvantAmberon, OnlyAGradesFileBefore20GetsThePlacesTable) {
    Instancier(POV_AMBERON, V({19}));
    EXPECT_EQ(FBase.GetTableDeClasse<TXiLieu>(), nullptr);
    Instancier(POV_KORVANE, V({19}));
    auto* lieux = FBase.GetTableDeClasse<TXiLieu>();
    ASSERT_NE(lieux, nullptr);
    EXPECT_EQ(lieux->XiDepartement(), &FBase.Xi<TXiDepartement>());
    EXPECT_EQ(lieux->XiPays(), &FBase.Xi<TXiPays>());
    EXPECT_EQ(Net(u"LIEUKORAVANTAMBERON")->Xi(), lieux);
    // Another version of the same kind keeps the one table.
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(FBase.GetTableDeClasse<TXiLieu>(), lieux);
    EXPECT_EQ(Net(u"LIEUKORAVANTAMBERON")->Xi(), lieux);
}

// --- Places

TEST_F(NetTablesKorAvantAmberon, APlaceIsReadWithItsDepartmentAndCountry) {
    Instancier(POV_KORVANE, V({11}));
    const uint32_t drome = Departement(QStringLiteral("26"));
    const uint32_t france = Pays(QStringLiteral("France"));
    auto* net = Net<TNetLieuKORAvant12_0_0>(u"LIEUKORAVANTAMBERON");
    ASSERT_NE(net, nullptr);
    TypeNetLieuKORAvant12_0_0 s;
    s.Ident = 7;
    s.IdentDepartement = Ident<TXiDepartement>(drome);
    s.IdentPays = Ident<TXiPays>(france);
    s.Libelle = QStringLiteral("Valence");
    s.CodeCommuneInsee = QStringLiteral("26362");
    TypeLieu l;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &l, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(l.Ident, 7u);
    EXPECT_EQ(l.NumeroDepartement, drome);
    EXPECT_EQ(l.NumeroPays, france);
    EXPECT_EQ(l.Libelle, QStringLiteral("Valence"));
    EXPECT_EQ(l.CodeCommuneInsee, QStringLiteral("26362"));

    // No department is none; a department the file lacks is reported.
    s.IdentDepartement = 0;
    s.IdentPays = 9999;
    net->ConvertirDepuisStockage(&s, &l, e, false);
    EXPECT_EQ(l.NumeroDepartement, 0u);
    EXPECT_EQ(l.NumeroPays, 0u);
    ASSERT_TRUE(e);
    EXPECT_TRUE(Messages(e).join(QLatin1Char('|')).contains(QStringLiteral("IDENT = 9999")));
}

TEST_F(NetTablesKorAvantAmberon, PlacesLeadToTownsMadeOncePerNameAndDepartment) {
    Instancier(POV_KORVANE, V({19}));
    const uint32_t drome = Departement(QStringLiteral("26"));
    const uint32_t ardeche = Departement(QStringLiteral("07"));
    const uint32_t france = Pays(QStringLiteral("France"));
    auto& villes = FBase.Xi<TXiVille>();
    TypeVille v;
    villes.InitialiserArticle(v);
    v.Libelle = QStringLiteral("Privas");
    v.NumeroDepartement = ardeche;
    const uint32_t privas = villes.Creer(v);
    // Two places of one name and department, one of that name elsewhere, and a known town.
    ASSERT_NE(Lieu(1, QStringLiteral("Valence"), drome, france), 0u);
    ASSERT_NE(Lieu(2, QStringLiteral("Valence"), drome, 0), 0u);
    ASSERT_NE(Lieu(3, QStringLiteral("Valence"), ardeche, france), 0u);
    ASSERT_NE(Lieu(4, QStringLiteral("Privas"), ardeche, france), 0u);
    auto& lieux = FBase.Xi<TXiLieu>();
    const uint32_t villesAvant = villes.NombreArticles();

    uint32_t pays = 55;
    const uint32_t valence = lieux.VilleDeLieu(1, &FBase, pays);
    ASSERT_NE(valence, 0u);
    EXPECT_EQ(pays, france);
    EXPECT_EQ(villes.GetNumeroParLibelleEtDepartement(QStringLiteral("Valence"), drome), valence);
    EXPECT_EQ(lieux.VilleDeLieu(2, &FBase, pays), valence);
    EXPECT_EQ(pays, 0u);
    EXPECT_EQ(lieux.VilleDeLieu(1, &FBase, pays), valence);
    const uint32_t autre = lieux.VilleDeLieu(3, &FBase, pays);
    EXPECT_NE(autre, valence);
    EXPECT_NE(autre, 0u);
    EXPECT_EQ(lieux.VilleDeLieu(4, &FBase, pays), privas);
    EXPECT_EQ(villes.NombreArticles(), villesAvant + 2);

    // A place the file lacks: no town, the country left as it was.
    pays = 55;
    EXPECT_EQ(lieux.VilleDeLieu(42, &FBase, pays), 0u);
    EXPECT_EQ(pays, 55u);
}

// --- Class memberships

TEST_F(NetTablesKorAvantAmberon, AMembershipBecomesADatedClassMembershipOnce) {
    Instancier(POV_KORVANE, V({19}));
    const uint32_t classe = FArticles.Classe(QStringLiteral("4B"));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    const auto s = Appartenance<TypeNetRelationClasseEleveKORAvantAmberon>(Ident<TXiClasse>(classe),
                                                                            Ident<TXiEleve>(eleve), 45170, 45400);
    constexpr const char16_t* section = u"RELATIONCLASSEELEVEKORAVANTAMBERON";
    IPtr<IErreur> e = LireRelation<TNetRelationClasseEleveKORAvantAmberon>(section, s);
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    auto& relations = FBase.Xi<TXiRelationRessourceEleve>();
    const uint32_t r = relations.GetNumeroRelation(TypeGenreRessource::Classe, classe, eleve, 45400);
    ASSERT_NE(r, 0u);
    EXPECT_EQ(relations.Contenu(r)->DateDebut, 45170.0);
    // The same membership read again changes nothing.
    e = LireRelation<TNetRelationClasseEleveKORAvantAmberon>(section, s);
    EXPECT_FALSE(e);
    EXPECT_EQ(NombreRelations(classe, eleve), 1u);
}

TEST_F(NetTablesKorAvantAmberon, AMembershipWithoutItsClassOrStudentIsReportedAndDropped) {
    Instancier(POV_KORVANE, V({19}));
    const uint32_t classe = FArticles.Classe(QStringLiteral("4B"));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    struct Cas {
        uint32_t IdentClasse, IdentEleve;
        const char* Attendu;
    };
    const Cas cas[] = {
        {Ident<TXiClasse>(classe), 4242, "IDENT = 4242"},
        {777, Ident<TXiEleve>(eleve), "IDENT = 777"},
        {0, Ident<TXiEleve>(eleve), "IDENT = 0"},
    };
    for (const Cas& c : cas) {
        const auto s = Appartenance<TypeNetRelationClasseEleveKORAvantAmberon>(c.IdentClasse, c.IdentEleve, 1, 2);
        IPtr<IErreur> e =
            LireRelation<TNetRelationClasseEleveKORAvantAmberon>(u"RELATIONCLASSEELEVEKORAVANTAMBERON", s);
        ASSERT_TRUE(e) << c.Attendu;
        EXPECT_TRUE(Messages(e).join(QLatin1Char('|')).contains(QLatin1String(c.Attendu)))
            << Messages(e).join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(FBase.Xi<TXiRelationRessourceEleve>().NombreArticles(), 0u);
}

TEST_F(NetTablesKorAvantAmberon, MembershipsReadFromAFileAreConvertedOneByOne) {
    Instancier(POV_KORVANE, V({19}));
    const uint32_t classe = FArticles.Classe(QStringLiteral("4B"));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    TNetXi* net = Net(u"RELATIONCLASSEELEVEKORAVANTAMBERON");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->Xi(), nullptr);

    // A record naming a student the file lacks, then a sound one.
    const TypeNetRelationClasseEleveKORAvantAmberon enregistrements[] = {
        Appartenance<TypeNetRelationClasseEleveKORAvantAmberon>(Ident<TXiClasse>(classe), 4242, 45170, 45200),
        Appartenance<TypeNetRelationClasseEleveKORAvantAmberon>(Ident<TXiClasse>(classe), Ident<TXiEleve>(eleve),
                                                                45170, 45300),
    };
    TFluxMemoire flux;
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);
    const uint32_t entete[2] = {0, 2};
    formatter->EcrireTampon(entete, 8);
    TTamponEnregistrement tampon = net->AllouerTampon();
    for (const auto& s : enregistrements) {
        *static_cast<TypeNetRelationClasseEleveKORAvantAmberon*>(tampon.Valeur()) = s;
        if (net->Options().ControleArticles)
            formatter->EcrireCardinal(CanaryArticle);
        net->EcrireEnregistrement(formatter.get(), tampon.Conteneur());
    }
    flux.SetPosition(0);
    // The record without its student is reported when the table's reading ends.
    EXPECT_THROW(net->Deserialiser(formatter.get(), &TFSComplet), EExceptionDeserializationNetDonnee);
    EXPECT_NE(FBase.Xi<TXiRelationRessourceEleve>().GetNumeroRelation(TypeGenreRessource::Classe, classe, eleve,
                                                                     45300),
              0u);
    EXPECT_EQ(FBase.Xi<TXiRelationRessourceEleve>().NombreArticles(), 1u);
}

TEST_F(NetTablesKorAvantAmberon, AStudentWhoLeftIsBroughtBackByHisFirstMembership) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11}));
    auto* separation = ConvertisseurNomme<TConvertisseurEleveHistorique>(
        &Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
    ASSERT_NE(separation, nullptr);
    const uint32_t classe = FArticles.Classe(QStringLiteral("4B"));
    const uint32_t france = Pays(QStringLiteral("France"));
    auto& historiques = FBase.Xi<TXiEleveHistorique>();
    TypeEleveHistorique h;
    historiques.InitialiserArticle(h);
    h.Nom = QStringLiteral("Durand");
    h.Prenom = QStringLiteral("Léa");
    h.DateDeNaissance = 38000;
    const uint32_t historique = historiques.Creer(h);
    separation->AjouterOuRemplacer(55, historiques.IdentDeNumero(historique), true);
    separation->AjouterInfos(55, {0, 0, france, france, true});

    constexpr const char16_t* section = u"RELATIONCLASSEELEVEKORAVANTAMBERON";
    auto s = Appartenance<TypeNetRelationClasseEleveKORAvant12_0_0>(Ident<TXiClasse>(classe), 55, 45170, 45200);
    IPtr<IErreur> e = LireRelation<TNetRelationClasseEleveKORAvant12_0_0>(section, s);
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    auto& eleves = FBase.Xi<TXiEleve>();
    const uint32_t eleve = eleves.NumeroDIdent(55);
    ASSERT_NE(eleve, 0u);
    TypeEleve lu;
    eleves.LireArticle(eleve, lu);
    EXPECT_EQ(lu.Nom, QStringLiteral("Durand"));
    EXPECT_EQ(lu.Prenom, QStringLiteral("Léa"));
    EXPECT_EQ(lu.InfoNaissance.Date, 38000.0);
    EXPECT_EQ(lu.InfoNaissance.NumeroPaysNaissance, france);
    EXPECT_EQ(lu.InfoNaissance.NumeroPaysNat, france);
    EXPECT_TRUE(lu.InfoNaissance.Sexe);
    EXPECT_FALSE(historiques.ExisteArticle(historique));
    bool estHistorique = true;
    EXPECT_EQ(separation->Traduire(55, estHistorique), 55u);
    EXPECT_FALSE(estHistorique);
    EXPECT_EQ(NombreRelations(classe, eleve), 1u);

    // His second membership finds him.
    const uint32_t nombreEleves = eleves.NombreArticles();
    s.DateDebut = 45201;
    s.DateFin = 45300;
    e = LireRelation<TNetRelationClasseEleveKORAvant12_0_0>(section, s);
    EXPECT_FALSE(e);
    EXPECT_EQ(eleves.NombreArticles(), nombreEleves);
    EXPECT_EQ(NombreRelations(classe, eleve), 2u);
}

TEST_F(NetTablesKorAvantAmberon, AClassThatLeftIsBroughtBackWithItsLevel) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11}));
    auto* separation = ConvertisseurNomme<TConvertisseurClasseHistorique>(
        &Convertisseurs(), QString::fromUtf16(NomConvertisseurClasseHistorique));
    ASSERT_NE(separation, nullptr);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    FArticles.Classe(QStringLiteral("Autre"));  // the principal establishment and template
    TypeNiveau n;
    FBase.Xi<TXiNiveau>().InitialiserArticle(n);
    n.Libelle = QStringLiteral("4EME");
    const uint32_t niveau = FBase.Xi<TXiNiveau>().Creer(n);
    auto& historiques = FBase.Xi<TXiClasseHistorique>();
    TypeClasseHistorique h;
    historiques.InitialiserArticle(h);
    h.Nom = QStringLiteral("4C 2009");
    h.NumeroNiveau = niveau;
    const uint32_t historique = historiques.Creer(h);
    separation->AjouterOuRemplacer(31, historiques.IdentDeNumero(historique), true);
    separation->AjouterInfos(31, {niveau});

    auto s = Appartenance<TypeNetRelationClasseEleveKORAvant12_0_0>(31, Ident<TXiEleve>(eleve), 45170, 45200);
    IPtr<IErreur> e = LireRelation<TNetRelationClasseEleveKORAvant12_0_0>(u"RELATIONCLASSEELEVEKORAVANTAMBERON", s);
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    auto& classes = FBase.Xi<TXiClasse>();
    const uint32_t classe = classes.NumeroDIdent(31);
    ASSERT_NE(classe, 0u);
    TypeClasse c;
    classes.LireArticle(classe, c);
    EXPECT_EQ(c.Nom, QStringLiteral("4C 2009"));
    EXPECT_EQ(c.NumeroNiveau, niveau);
    EXPECT_FALSE(historiques.ExisteArticle(historique));
    EXPECT_EQ(NombreRelations(classe, eleve), 1u);
}

TEST_F(NetTablesKorAvantAmberon, AMembershipOfAResourceThatCannotBeBroughtBackIsRefused) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11}));
    const uint32_t classe = FArticles.Classe(QStringLiteral("4B"));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    // Neither of them left: the numbers name nothing at all.
    struct Cas {
        uint32_t IdentClasse, IdentEleve;
        const char16_t* Attendu;
    };
    const Cas cas[] = {
        {900, Ident<TXiEleve>(eleve), NetRelationClasseEleve_ClasseInvalide},
        {Ident<TXiClasse>(classe), 900, NetRelationClasseEleve_EleveInvalide},
    };
    for (const Cas& c : cas) {
        const auto s = Appartenance<TypeNetRelationClasseEleveKORAvant12_0_0>(c.IdentClasse, c.IdentEleve, 1, 2);
        IPtr<IErreur> e =
            LireRelation<TNetRelationClasseEleveKORAvant12_0_0>(u"RELATIONCLASSEELEVEKORAVANTAMBERON", s);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Message(), QString::fromUtf16(c.Attendu));
    }
    EXPECT_EQ(FBase.Xi<TXiRelationRessourceEleve>().NombreArticles(), 0u);
}

// --- Group memberships

TEST_F(NetTablesKorAvantAmberon, GroupMembershipsGoToTheirConverter) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11}));
    auto* convertisseur = ConvertisseurNomme<TConvertisseurRelationGroupeEleveKORAvant22>(
        &Convertisseurs(), QString::fromUtf16(NomConvertisseurRelationGroupeEleveKORAvant22));
    ASSERT_NE(convertisseur, nullptr);
    FArticles.Classe(QStringLiteral("4B"));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    TypeGroupe g;
    FBase.Xi<TXiGroupe>().InitialiserArticle(g);
    g.Ident = 4000;
    g.NomKORVANE = QStringLiteral("G1");
    const uint32_t groupe = FBase.Xi<TXiGroupe>().AjouterArticle(&g);
    ASSERT_NE(groupe, 0u);

    constexpr const char16_t* section = u"RELATIONGROUPEELEVEKORAVANTAMBERON";
    auto s = Appartenance<TypeNetRelationGroupeEleveKORAvantAmberon>(4000, Ident<TXiEleve>(eleve), 45170, 45200);
    EXPECT_FALSE((LireRelation<TNetRelationGroupeEleveKORAvantAmberon>(section, s)));
    // A group the file lacks is reported and handed nothing.
    s.IdentGroupe = 4001;
    IPtr<IErreur> e = LireRelation<TNetRelationGroupeEleveKORAvantAmberon>(section, s);
    EXPECT_TRUE(Messages(e).join(QLatin1Char('|')).contains(QStringLiteral("IDENT = 4001")));

    auto& relations = FBase.Xi<TXiRelationRessourceEleve>();
    EXPECT_EQ(relations.NombreArticles(), 0u);
    IPtr<IErreur> ep = Convertisseurs().TraiterPostLecture();
    EXPECT_FALSE(ep) << Messages(ep).join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(relations.NombreArticles(), 1u);
    EXPECT_NE(relations.GetNumeroRelation(TypeGenreRessource::Groupe, groupe, eleve, 45200), 0u);
}

} // namespace
} // namespace vsm
