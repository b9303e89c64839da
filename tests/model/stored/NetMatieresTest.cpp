// Stored forms of the subjects, the subject groups, the ministry subjects and
// the grade masks: the layout of each file, the language subjects and the
// built-in groups of older files, the ministry codes of old grades files
// turned into ministry subjects, and the built-in articles of a new base.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Matiere.h"
#include "model/stored/NetTableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_MatiereGEP.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationMatiereMatiereGEP.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace vsm {
namespace {

using essai::V;

class NetMatieres : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiMetaMatiere& Groupes() { return FBase.Xi<TXiMetaMatiere>(); }
    TXiMatiereGEP& MatieresGEP() { return FBase.Xi<TXiMatiereGEP>(); }

    uint32_t Groupe(const QString& ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
        TypeMetaMatiere g;
        Groupes().InitialiserArticle(g);
        g.Libelle = ALibelle;
        g.OrigineCreation = AOrigine;
        return Groupes().Creer(g);
    }
    uint32_t Pilier(const QString& ACode) {
        TypePilierDeCompetence p;
        FBase.Xi<TXiPilierDeCompetence>().InitialiserArticle(p);
        p.Code = ACode;
        p.Libelle = ACode;
        return FBase.Xi<TXiPilierDeCompetence>().Creer(p);
    }
    uint32_t Matiere(const QString& ACode, const QString& ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Code = ACode;
        m.Libelle = ALibelle;
        return Matieres().Creer(m);
    }
    // The principal establishment (made with a first class).
    uint32_t EtablissementPrincipal() {
        FArticles.Classe(QStringLiteral("3A"));
        return FBase.Xi<TXiEtablissementBase>().GetNumeroEtablissementPrincipal();
    }
    uint32_t MatiereGEP(uint32_t AEtablissement, const QString& AMatricule, const QString& ACode) {
        TypeMatiereGEP g;
        MatieresGEP().InitialiserArticle(g);
        g.NumeroEtablissementBase = AEtablissement;
        g.Matricule = AMatricule;
        g.Code = ACode;
        return MatieresGEP().Creer(g);
    }
};

TEST_F(NetMatieres, EachFileGetsTheLayoutOfItsProductAndVersion) {
    struct Cas {
        uint8_t Produit;
        TypeVersion Version;
        const char16_t* Section;
        const std::type_info* Classe; // null: no stored form
    };
    const Cas cas[] = {
        {POV_AMBERON, V({20, 0, 0, 0}), u"MATIERE", &typeid(TNetMatiere)},
        {POV_AMBERON, V({19, 2}), u"MATIERE", nullptr},
        {POV_TEV, V({19}), u"MATIERE", &typeid(TNetMatiereTEVAvant2000)},
        {POV_KORVANE, V({11}), u"MATIERE", &typeid(TNetMatiereKORAvant1200)},
        {POV_KORVANE, V({12, 0, 0, 0}), u"MATIERE", &typeid(TNetMatiere)},
        {POV_KORVANE, V({11, 5}), u"METAMATIERE", &typeid(TNetMetaMatiereKORAvant12_0_0)},
        {POV_KORVANE, V({19}), u"METAMATIERE", &typeid(TNetMetaMatiereKorAvant2000)},
        {POV_TEV, V({16, 0, 0, 0}), u"METAMATIERE", &typeid(TNetMetaMatiereTEVAvant20_0_0)},
        {POV_TEV, V({15}), u"METAMATIERE", nullptr},
        {POV_AMBERON, V({20, 1}), u"METAMATIERE", &typeid(TNetMetaMatiere)},
        {POV_KORVANE, V({11}), u"MATIEREGEP", nullptr},
        {POV_KORVANE, V({12, 0, 0, 0}), u"MATIEREGEP", &typeid(TNetMatiereGEPAmbAvant20_0_0)},
        {POV_AMBERON, V({20, 0, 0, 0}), u"MATIEREGEP", &typeid(TNetMatiereGEP)},
        {POV_TEV, V({21}), u"MATIEREGEP", &typeid(TNetMatiereGEP)},
        {POV_TEV, V({21, 9}), u"MASQUENOTE", nullptr},
        {POV_SN, V({22, 0, 0, 0}), u"MASQUENOTE", &typeid(TNetMasqueNote)},
        {POV_KORVANE, V({22, 1}), u"MASQUENOTE", &typeid(TNetMasqueNote)},
    };
    for (const Cas& c : cas) {
        Instancier(c.Produit, c.Version);
        TNetXi* net = Net(c.Section);
        const QString quoi =
            QStringLiteral("%1 %2 (case %3)").arg(QString::fromUtf16(c.Section)).arg(c.Produit).arg(&c - cas);
        if (!c.Classe) {
            EXPECT_EQ(net, nullptr) << quoi.toStdString();
        } else {
            EXPECT_TRUE(net && typeid(*net) == *c.Classe) << quoi.toStdString();
        }
    }
}

TEST_F(NetMatieres, TheFixedLayoutsHaveTheirWidthInTheFile) {
    struct Cas {
        uint8_t Produit;
        TypeVersion Version;
        const char16_t* Section;
        int64_t Taille;
    };
    const Cas cas[] = {{POV_KORVANE, V({11}), u"MATIERE", 250},     {POV_KORVANE, V({11}), u"METAMATIERE", 173},
                       {POV_KORVANE, V({19}), u"METAMATIERE", 177}, {POV_TEV, V({17}), u"METAMATIERE", 173},
                       {POV_KORVANE, V({19}), u"MATIEREGEP", 172},  {POV_AMBERON, V({22, 0, 0, 0}), u"MASQUENOTE", 10}};
    for (const Cas& c : cas) {
        Instancier(c.Produit, c.Version);
        TNetXi* net = Net(c.Section);
        ASSERT_NE(net, nullptr) << QString::fromUtf16(c.Section).toStdString();
        TTamponEnregistrement tampon = net->AllouerTampon();
        TFluxMemoire flux;
        IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
        net->Serialisateur()->ConteneurVersFormateur(tampon.Conteneur(), Supports<IFormatter>(f).get(), false);
        EXPECT_EQ(flux.Size(), c.Taille) << QString::fromUtf16(c.Section).toStdString() << " " << int(c.Produit);
    }
}

TEST_F(NetMatieres, OlderFilesMakeASubjectOfALanguageGroupALanguageSubject) {
    const uint32_t lv2 = Groupe(QStringLiteral("LV2"));
    const uint32_t francais = Groupe(QStringLiteral("FRANÇAIS"));
    Instancier(POV_TEV, V({19}));
    auto* tev = Net<TNetMatiereTEVAvant2000>(u"MATIERE");
    ASSERT_NE(tev, nullptr);
    for (auto [groupe, lve] : {std::pair{lv2, true}, std::pair{francais, false}, std::pair{0u, false}}) {
        TypeNetMatiereTEVAvant2000 s;
        s.Code = QStringLiteral("ALL2");
        s.Libelle = QStringLiteral("ALLEMAND LV2");
        s.IdentMetaMatiere = groupe ? Ident<TXiMetaMatiere>(groupe) : 0;
        s.CouleurMatiere = 0x123456;
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        IPtr<IErreur> e;
        tev->ConvertirNetEnType(s, m, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(m.NumeroMetaMatiere, groupe);
        EXPECT_EQ(m.EstLVE, lve) << groupe;
        EXPECT_EQ(m.CouleurMatiere, TColor(0x123456));
        EXPECT_FALSE(m.EstSpecialite);
    }

    Instancier(POV_KORVANE, V({11}));
    auto* kor = Net<TNetMatiereKORAvant1200>(u"MATIERE");
    ASSERT_NE(kor, nullptr);
    TypeNetMatiereKORAvant1200 s;
    s.Code = QStringLiteral("ALL2");
    s.Libelle = QStringLiteral("ALLEMAND LV2");
    s.IdentMetaMatiere = Ident<TXiMetaMatiere>(lv2);
    TypeMatiere m;
    Matieres().InitialiserArticle(m);
    IPtr<IErreur> e;
    kor->ConvertirNetEnType(s, m, e, GenreConversionCreation);
    EXPECT_TRUE(m.EstLVE);
    EXPECT_EQ(m.CouleurMatiere, CouleurMatiereParDefaut);
}

// Grades files before 12: the group of a real subject is required by a
// modification, not when the subject is read or created; a blank subject
// never needs one.
TEST_F(NetMatieres, OldGradesFilesRequireTheGroupOfARealSubjectOnlyInAModification) {
    Instancier(POV_KORVANE, V({11}));
    auto* kor = Net<TNetMatiereKORAvant1200>(u"MATIERE");
    ASSERT_NE(kor, nullptr);
    struct Cas {
        const char16_t* Code;
        const char16_t* Libelle;
        uint8_t Genre;
        bool Erreur;
    };
    const Cas cas[] = {{u"MATH", u"MATHS", GenreConversionCreation, false},
                       {u"MATH", u"MATHS", GenreConversionModification, true},
                       {u"", u"", GenreConversionModification, false},
                       {u"", u"MATHS", GenreConversionSuppression, true}};
    for (const Cas& c : cas) {
        TypeNetMatiereKORAvant1200 s;
        s.Ident = 7;
        s.Code = QString::fromUtf16(c.Code);
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeMatiere m;
        IPtr<IErreur> e;
        kor->ConvertirNetEnType(s, m, e, c.Genre);
        EXPECT_EQ(bool(e), c.Erreur) << QString::fromUtf16(c.Libelle).toStdString() << int(c.Genre);
        if (c.Erreur) {
            EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiMetaMatiere - IDENT = 0")});
        }
        EXPECT_EQ(m.NumeroMetaMatiere, 0u);
    }
}

TEST_F(NetMatieres, OldGradesFilesHandTheMinistryCodesToTheirConverter) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11}));
    auto* codes = ConvertisseurNomme<TConvertisseurMatiereKORAvantAmberon>(
        &Convertisseurs(), QString::fromUtf16(NomConvertisseurCodeSconetMatiere));
    ASSERT_NE(codes, nullptr);
    auto* kor = Net<TNetMatiereKORAvant1200>(u"MATIERE");
    ASSERT_NE(kor, nullptr);
    for (auto [ident, code] : {std::pair{5u, u"ABC"}, std::pair{6u, u""}}) {
        TypeNetMatiereKORAvant1200 s;
        s.Ident = ident;
        s.Code = QStringLiteral("X");
        s.CodeSconet = QString::fromUtf16(code);
        TypeMatiere m;
        IPtr<IErreur> e;
        kor->ConvertirNetEnType(s, m, e, GenreConversionCreation);
    }
    EXPECT_EQ(codes->CodeDe(5), QStringLiteral("ABC"));
    EXPECT_EQ(codes->CodeDe(6), QString());

    // Later files register nothing.
    Instancier(POV_KORVANE, V({12, 0, 0, 0}));
    TBaseNetEssai autre;
    autre.Convertisseurs();
    autre.Instancier(POV_KORVANE, V({12, 0, 0, 0}));
    EXPECT_FALSE(autre.Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurCodeSconetMatiere)));
}

// The ministry subject a code of an old grades file ends on: the existing one
// of that registration number, else a new one under the first free code.
TEST_F(NetMatieres, AMinistryCodeEndsOnAMinistrySubjectOfTheFirstFreeCode) {
    const uint32_t etablissement = EtablissementPrincipal();
    ASSERT_NE(etablissement, 0u);
    MatiereGEP(etablissement, QStringLiteral("X1"), QStringLiteral("MATHEM"));
    MatiereGEP(etablissement, QStringLiteral("X2"), QStringLiteral("MATH0"));
    const uint32_t existante = MatiereGEP(etablissement, QStringLiteral("030201"), QStringLiteral("FRANC"));
    const uint32_t maths = Matiere(QStringLiteral("MATHEMATIQUES"), QStringLiteral("Mathématiques"));
    const uint32_t francais = Matiere(QStringLiteral("FR"), QStringLiteral("Français"));
    const uint32_t ses = Matiere(QStringLiteral("SES"), QStringLiteral("Sciences économiques"));
    const uint32_t sansCode = Matiere(QStringLiteral("EPS"), QStringLiteral("EPS"));

    IPtr<TConvertisseurMatiereKORAvantAmberon> c(Creer<TConvertisseurMatiereKORAvantAmberon>(&FBase));
    c->Enregistrer(Ident<TXiMatiere>(maths), QStringLiteral("ABC"));
    c->Enregistrer(Ident<TXiMatiere>(francais), QStringLiteral("030201"));
    c->Enregistrer(Ident<TXiMatiere>(ses), QStringLiteral("DEF"));
    IPtr<IErreur> e;
    c->Traiter(e);
    EXPECT_FALSE(e);

    auto& relations = FBase.Xi<TXiRelationMatiereMatiereGEP>();
    struct Attendu {
        uint32_t Matiere;
        const char16_t* Code;
        const char16_t* Matricule;
    };
    const Attendu attendus[] = {{maths, u"MATH1", u"ABC"}, {francais, u"FRANC", u"030201"}, {ses, u"SES", u"DEF"}};
    for (const Attendu& a : attendus) {
        const TCardinalDynArray liens = relations.GetNumerosParMatiere(a.Matiere);
        ASSERT_EQ(liens.size(), 1u) << QString::fromUtf16(a.Code).toStdString();
        const TypeRelationMatiereMatiereGEP* r = relations.Contenu(liens[0]);
        EXPECT_EQ(r->CodeMatiereGEP, QString::fromUtf16(a.Code));
        EXPECT_EQ(r->MatriculeMatiereGEP, QString::fromUtf16(a.Matricule));
        const TypeMatiereGEP* g = MatieresGEP().Contenu(r->NumeroMatiereGEP);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Code, QString::fromUtf16(a.Code));
        EXPECT_EQ(g->Matricule, QString::fromUtf16(a.Matricule));
        EXPECT_EQ(g->NumeroEtablissementBase, etablissement);
    }
    EXPECT_EQ(relations.Contenu(relations.GetNumerosParMatiere(francais)[0])->NumeroMatiereGEP, existante);
    EXPECT_EQ(
        MatieresGEP().Contenu(relations.Contenu(relations.GetNumerosParMatiere(maths)[0])->NumeroMatiereGEP)->Libelle,
        QStringLiteral("Mathématiques"));
    EXPECT_TRUE(relations.GetNumerosParMatiere(sansCode).empty());
    EXPECT_EQ(MatieresGEP().NombreArticles(), 5u);
}

TEST_F(NetMatieres, ASubjectWhoseCandidateCodesAreAllTakenStaysUnlinked) {
    const uint32_t etablissement = EtablissementPrincipal();
    MatiereGEP(etablissement, QStringLiteral("M"), QStringLiteral("HG"));
    for (int i = 0; i < 98; ++i)
        MatiereGEP(etablissement, QStringLiteral("M%1").arg(i), QStringLiteral("HG%1").arg(i));
    const uint32_t hg = Matiere(QStringLiteral("HG"), QStringLiteral("Histoire"));
    IPtr<TConvertisseurMatiereKORAvantAmberon> c(Creer<TConvertisseurMatiereKORAvantAmberon>(&FBase));
    c->Enregistrer(Ident<TXiMatiere>(hg), QStringLiteral("HIST"));
    IPtr<IErreur> e;
    c->Traiter(e);
    EXPECT_FALSE(e);
    EXPECT_TRUE(FBase.Xi<TXiRelationMatiereMatiereGEP>().GetNumerosParMatiere(hg).empty());
    EXPECT_EQ(MatieresGEP().NombreArticles(), 99u);

    // The last free candidate is still taken.
    MatieresGEP().Supprimer(MatieresGEP().GetNumeroParCode(etablissement, QStringLiteral("HG97")));
    c->Traiter(e);
    const TCardinalDynArray liens = FBase.Xi<TXiRelationMatiereMatiereGEP>().GetNumerosParMatiere(hg);
    ASSERT_EQ(liens.size(), 1u);
    EXPECT_EQ(FBase.Xi<TXiRelationMatiereMatiereGEP>().Contenu(liens[0])->CodeMatiereGEP, QStringLiteral("HG97"));
}

TEST_F(NetMatieres, OldGradesFilesKnowTheBuiltInGroupsOfRemovableGroupsByLabel) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11, 0, 0}));
    auto* kor = Net<TNetMetaMatiereKORAvant12_0_0>(u"METAMATIERE");
    ASSERT_NE(kor, nullptr);
    EXPECT_TRUE(Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurLibelleLongBrevet2009)));
    EXPECT_TRUE(Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurPilierMetaMatiere)));
    struct Cas {
        const char16_t* Libelle;
        bool Supprimable;
        TypeOrigineCreationMetaMatiere Origine;
        const char16_t* LibelleLong;
    };
    const Cas cas[] = {
        {u"LV1", false, OCMM_Utilisateur, u"court"},
        {u"lv1", true, OCMM_Pre_LV1, u"court"},
        {u" LV1", true, OCMM_Utilisateur, u"court"},
        {u"Prévention santé environnement", true, OCMM_Pre_VieSocialeEtPprofessionnelle,
         u"PRÉVENTION SANTÉ ENVIRONNEMENT"},
        {u"NIVEAU A2 EN LANGUE RÉGIONALE", false, OCMM_Utilisateur, u"NIVEAU A2 EN LANGUE RÉGIONALE"},
        {u"Atelier", true, OCMM_Utilisateur, u"court"},
    };
    for (const Cas& c : cas) {
        TypeNetMetaMatiereKORAvant12_0_0 s;
        s.Ident = 3;
        s.Libelle = QString::fromUtf16(c.Libelle);
        s.LibelleLong = QStringLiteral("court");
        s.Supprimable = c.Supprimable;
        s.CouleurMeta = 0xFF;
        TypeMetaMatiere g;
        IPtr<IErreur> e;
        kor->ConvertirNetEnType(s, g, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(g.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(g.LibelleLong, QString::fromUtf16(c.LibelleLong)) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(g.CouleurMeta, TColor(0xFF));
        EXPECT_EQ(g.NumeroPilierDeCompetence, 0u);
    }

    // From 11.0.1 on the long label is kept as stored.
    TBaseNetEssai recent;
    recent.Convertisseurs();
    recent.Instancier(POV_KORVANE, V({11, 0, 1, 0}));
    EXPECT_FALSE(recent.Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurLibelleLongBrevet2009)));
    EXPECT_TRUE(recent.Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurPilierMetaMatiere)));
    auto* net = recent.Net<TNetMetaMatiereKORAvant12_0_0>(u"METAMATIERE");
    ASSERT_NE(net, nullptr);
    TypeNetMetaMatiereKORAvant12_0_0 s;
    s.Libelle = QStringLiteral("PRÉVENTION SANTÉ ENVIRONNEMENT");
    s.LibelleLong = QStringLiteral("PSE");
    TypeMetaMatiere g;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, g, e, GenreConversionCreation);
    EXPECT_EQ(g.LibelleLong, QStringLiteral("PSE"));
}

TEST_F(NetMatieres, OldGradesFilesGiveTheGroupsOfBuiltInLabelsTheirPillar) {
    const uint32_t math = Pilier(QStringLiteral("MATH"));
    const uint32_t svt = Groupe(QStringLiteral("svt"));
    const uint32_t autre = Groupe(QStringLiteral("Atelier"));
    const uint32_t b2i = Groupe(QStringLiteral("B2I")); // its pillar is missing
    IPtr<TConvertisseurAffectectationPilierDeCompetenceAvant12> c(
        Creer<TConvertisseurAffectectationPilierDeCompetenceAvant12>(&FBase));
    IPtr<IErreur> e;
    c->Traiter(e);
    EXPECT_FALSE(e);
    EXPECT_EQ(Groupes().Contenu(svt)->NumeroPilierDeCompetence, math);
    EXPECT_EQ(Groupes().Contenu(autre)->NumeroPilierDeCompetence, 0u);
    EXPECT_EQ(Groupes().Contenu(b2i)->NumeroPilierDeCompetence, 0u);
}

TEST_F(NetMatieres, AMaskOrAMinistrySubjectNeedsItsReferenceBothWays) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* masques = Net<TNetMasqueNote>(u"MASQUENOTE");
    ASSERT_NE(masques, nullptr);
    TypeNetMasqueNote s;
    s.Ident = 2;
    s.IdentNoteDEleve = 404;
    s.Masque = 0x8001;
    TypeMasqueNote m;
    IPtr<IErreur> e;
    masques->ConvertirNetEnType(s, m, e, GenreConversionCreation);
    EXPECT_EQ(m.NumeroNoteDEleve, 0u);
    EXPECT_EQ(m.Masque, 0x8001);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiNoteDEleve - IDENT = 404")});
    e = nullptr;
    masques->ConvertirTypeEnNet(m, s, e, 0, GenreConversionModification);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiNoteDEleve - Numero = 0")});

    auto* geps = Net<TNetMatiereGEP>(u"MATIEREGEP");
    ASSERT_NE(geps, nullptr);
    const uint32_t etablissement = EtablissementPrincipal();
    TypeMatiereGEP g;
    g.Matricule = QStringLiteral("030201");
    g.NumeroEtablissementBase = etablissement;
    TypeNetMatiereGEP sg;
    e = nullptr;
    geps->ConvertirTypeEnNet(g, sg, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(sg.IdentEtablissement, Ident<TXiEtablissementBase>(etablissement));
    sg.IdentEtablissement = 0;
    geps->ConvertirNetEnType(sg, g, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiEtablissementBase - IDENT = 0")});
}

TEST_F(NetMatieres, ANewBaseHasTheBlankSubjectAndTheBuiltInGroups) {
    const uint32_t lv1 = Groupe(QStringLiteral("lv1")); // the user's, taken over
    const uint32_t math = Pilier(QStringLiteral("MATH"));
    IPtr<IGestionnaireArticlesInitiaux> groupes(Creer<TGestionnaireArticlesInitiauxMetaMatiere>(&FBase));

    // Nothing may be created: the user's group still gets its origin.
    groupes->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Groupes().NombreArticles(), 1u);
    EXPECT_EQ(Groupes().Contenu(lv1)->OrigineCreation, OCMM_Pre_LV1);

    groupes->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Groupes().NombreArticles(), 29u);
    const uint32_t svt = Groupes().GetNumeroParOrigineCreation(OCMM_Pre_SVT);
    ASSERT_NE(svt, 0u);
    EXPECT_EQ(Groupes().Contenu(svt)->Libelle, QStringLiteral("SVT"));
    EXPECT_EQ(Groupes().Contenu(svt)->LibelleLong, QStringLiteral("SCIENCES DE LA VIE ET DE LA TERRE"));
    EXPECT_EQ(Groupes().Contenu(svt)->NumeroPilierDeCompetence, math);
    const uint32_t techno = Groupes().GetNumeroParOrigineCreation(OCMM_Pre_SectTechnAgricTert);
    ASSERT_NE(techno, 0u);
    EXPECT_EQ(Groupes().Contenu(techno)->Libelle, QStringLiteral("TECHNO. SCIENCES. DEC. VIE PRO."));
    EXPECT_EQ(Groupes().GetNumeroParOrigineCreation(OCMM_Pre_HistoireDesArts), 0u);
    groupes->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Groupes().NombreArticles(), 29u);

    // The blank subject: found, or made only when creation is allowed.
    IPtr<IGestionnaireArticlesInitiaux> matieres(Creer<TGestionnaireArticlesInitiauxMatiere>(&FBase));
    const uint32_t vierge = Matieres().GetNumeroMatiereParDefaut();
    ASSERT_NE(vierge, 0u);
    Matieres().SetNumeroMatiereParDefaut(0);
    matieres->Initialiser(true);
    EXPECT_EQ(Matieres().GetNumeroMatiereParDefaut(), vierge);
    Matieres().SetNumeroMatiereParDefaut(0);
    Matieres().Supprimer(vierge);
    matieres->Initialiser(true);
    EXPECT_EQ(Matieres().GetNumeroMatiereParDefaut(), 0u);
    matieres->Initialiser(false);
    const uint32_t nouvelle = Matieres().GetNumeroMatiereParDefaut();
    ASSERT_NE(nouvelle, 0u);
    EXPECT_TRUE(TXiMatiere::EstArticleParDefaut(*Matieres().Contenu(nouvelle)));
    EXPECT_EQ(Matieres().Contenu(nouvelle)->CouleurMatiere, TColor(0xC0C0C0));
    EXPECT_EQ(Matieres().Contenu(nouvelle)->NumeroMetaMatiere, 0u);
}

} // namespace
} // namespace vsm
