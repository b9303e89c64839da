// Orientation paths and the establishments' offer: the cycle texts, names
// unique per path, the order of specialities, option texts, the predefined
// sectors and natures, and the relations that say who offers what.

#include "model/tables/decl/Orientations.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_Nature.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Option.h"
#include "model/tables/TableAmb_Orientation.h"
#include "model/tables/TableAmb_RelationEtablissementLV1.h"
#include "model/tables/TableAmb_RelationOptionEtablissement.h"
#include "model/tables/TableAmb_RelationOrientationEtablissement.h"
#include "model/tables/TableAmb_RelationOrientationNiveau.h"
#include "model/tables/TableAmb_RelationSpecialiteEtablissement.h"
#include "model/tables/TableAmb_RelationSpecialiteOption.h"
#include "model/tables/TableAmb_SecteurDActivite.h"
#include "model/tables/TableAmb_Specialite.h"
#include "model/tables/Type_Cycle.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;
using OCN = TypeOrigineCreationNature;

TEST(Cycle, Libelles) {
    const struct {
        int cycle;
        const char16_t* libelle;
        const char16_t* court;
    } cas[] = {{CycleIndetermine, u"Aucun", u""},
               {CycleCourt, u"Court (C.C.)", u"(C.C.)"},
               {CycleLong, u"Long (C.L.)", u"(C.L.)"},
               {3, u"", u""}};
    for (const auto& c : cas) {
        EXPECT_EQ(LibelleCycle(TypeCycle(c.cycle)), QString::fromUtf16(c.libelle)) << c.cycle;
        EXPECT_EQ(LibelleCourtCycle(TypeCycle(c.cycle)), QString::fromUtf16(c.court)) << c.cycle;
    }
}

class Orientations : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    TXiOrientation& Ori() { return FBase.Xi<TXiOrientation>(); }
    TXiSpecialite& Spe() { return FBase.Xi<TXiSpecialite>(); }
    TXiSecteurDActivite& Sec() { return FBase.Xi<TXiSecteurDActivite>(); }
    TXiNature& Nat() { return FBase.Xi<TXiNature>(); }
    TXiOption& Opt() { return FBase.Xi<TXiOption>(); }

    uint32_t Orientation(const QString& ALibelle, TypeCycle ACycle = CycleLong) {
        TypeOrientation o;
        Ori().InitialiserArticle(o);
        o.Libelle = ALibelle;
        o.Cycle = ACycle;
        return Ori().Creer(o);
    }
    TypeSpecialite NouvelleSpecialite(uint32_t AOrientation, const QString& ALibelle, uint32_t ASecteur = 0) {
        TypeSpecialite s;
        Spe().InitialiserArticle(s);
        s.NumeroOrientation = AOrientation;
        s.Libelle = ALibelle;
        s.NumeroSecteurDActivite = ASecteur;
        return s;
    }
    uint32_t Specialite(uint32_t AOrientation, const QString& ALibelle, uint32_t ASecteur = 0) {
        return Spe().Creer(NouvelleSpecialite(AOrientation, ALibelle, ASecteur));
    }
    uint32_t Secteur(const QString& ALibelle, TypeOrigineCreationSecteurDActivite AOrigine = OCSDA_Utilisateur,
                     uint32_t AOrdre = 0) {
        TypeSecteurDActivite s;
        Sec().InitialiserArticle(s);
        s.Libelle = ALibelle;
        s.OrigineCreation = AOrigine;
        s.Ordre = AOrdre;
        return Sec().Creer(s);
    }
    uint32_t Nature(const QString& ALibelle, OCN AOrigine = OCN::OCN_Utilisateur) {
        TypeNature n;
        Nat().InitialiserArticle(n);
        n.Libelle = ALibelle;
        n.OrigineCreation = AOrigine;
        return Nat().Creer(n);
    }
    uint32_t Option(const QString& A1, const QString& A2 = {}, const QString& A3 = {}) {
        TypeOption o;
        o.Option1 = A1;
        o.Option2 = A2;
        o.Option3 = A3;
        return Opt().Creer(o);
    }
    uint32_t Etablissement(const QString& ANom) {
        TypeEtablissement e;
        FBase.Xi<TXiEtablissement>().InitialiserArticle(e);
        e.Nom = ANom;
        return FBase.Xi<TXiEtablissement>().Creer(e);
    }
    uint32_t Niveau(const QString& ALibelle) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = ALibelle;
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
};

TEST_F(Orientations, UnNomDeSpecialiteParOrientation) {
    const uint32_t bac = Orientation(QStringLiteral("Bac pro"));
    const uint32_t cap = Orientation(QStringLiteral("CAP"), CycleCourt);
    const uint32_t vente = Specialite(bac, QStringLiteral("Vente"));
    EXPECT_NE(Specialite(cap, QStringLiteral("Vente")), 0u);
    EXPECT_THROW(Specialite(bac, QStringLiteral("Vente")), EExceptionCreationImpossible);
    EXPECT_EQ(Spe().GetNumeroParOrientationLibelle(bac, QStringLiteral("Vente")), vente);
    EXPECT_EQ(Spe().GetNumeroParOrientationLibelle(bac, QStringLiteral("Cuisine")), 0u);
    EXPECT_EQ(Ori().GetNumeroParLibelle(QStringLiteral("CAP")), cap);
    EXPECT_THROW(Orientation(QStringLiteral("CAP")), EExceptionCreationImpossible);
}

TEST_F(Orientations, ReferencesDUneSpecialite) {
    const uint32_t bac = Orientation(QStringLiteral("Bac pro"));
    EXPECT_THROW(Specialite(0, QStringLiteral("Sans orientation")), EExceptionReferencementInvalide);
    EXPECT_THROW(Specialite(bac, QStringLiteral("Secteur inconnu"), 99), EExceptionReferencementInvalide);
    const uint32_t secteur = Secteur(QStringLiteral("Commerce"));
    const uint32_t vente = Specialite(bac, QStringLiteral("Vente"), secteur);
    EXPECT_NE(Specialite(bac, QStringLiteral("Sans secteur")), 0u);
    TCardinalDynArray n;
    Spe().GetNumerosParNumeroSecteurDActivite(secteur, n);
    EXPECT_EQ(Vecteur(n), V{vente});
    EXPECT_THROW(Sec().Supprimer(secteur), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Ori().Supprimer(bac), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Orientations, OrdreEtRangDesSpecialites) {
    // Paths are created so that the later one sorts first.
    const uint32_t a = Orientation(QStringLiteral("A"));
    const uint32_t b = Orientation(QStringLiteral("B"));
    const uint32_t sansSpecialite = Orientation(QStringLiteral("C"));
    const uint32_t bz = Specialite(b, QStringLiteral("Zinc"));
    const uint32_t ba = Specialite(b, QStringLiteral("Acier"));
    const uint32_t a2 = Specialite(a, QStringLiteral("Tôlerie"));
    const uint32_t a1 = Specialite(a, QStringLiteral("Peinture"));
    const uint32_t a3 = Specialite(a, QStringLiteral("Verre"));

    TCardinalDynArray n;
    Spe().GetNumerosParNumeroOrientation(a, n);
    EXPECT_EQ(Vecteur(n), (V{a1, a2, a3}));
    Spe().GetNumerosParNumeroOrientation(b, n);
    EXPECT_EQ(Vecteur(n), (V{ba, bz}));

    const struct {
        uint32_t orientation, nombre, rang;
    } cas[] = {{a, 3, 1}, {b, 2, 4}, {sansSpecialite, 0, 0}, {999, 0, 0}};
    for (const auto& c : cas) {
        EXPECT_EQ(Spe().NombreSpecialitesDOrientation(c.orientation), c.nombre) << c.orientation;
        EXPECT_EQ(Spe().RangPremiereSpecialite(c.orientation), c.rang) << c.orientation;
    }
    EXPECT_EQ(Spe().GetLibelle(ba), QStringLiteral("Acier"));
    EXPECT_EQ(Spe().GetLibelle(999), QString());
}

TEST_F(Orientations, LibelleDUneOption) {
    const struct {
        const char16_t *o1, *o2, *o3, *libelle;
    } cas[] = {{u"", u"A", u"B", u"A - B"},
               {u"Latin", u"", u"Grec", u"Latin - Grec"},
               {u"Latin", u"", u"", u"Latin"},
               {u"x", u"y", u"z", u"x - y - z"},
               {u"", u"", u"", u""}};
    for (const auto& c : cas) {
        const QString o1 = QString::fromUtf16(c.o1), o2 = QString::fromUtf16(c.o2), o3 = QString::fromUtf16(c.o3);
        const uint32_t n = Option(o1, o2, o3);
        EXPECT_EQ(Opt().GetLibelle(n), QString::fromUtf16(c.libelle)) << n;
        EXPECT_EQ(Opt().GetNumeroParOptions(o1, o2, o3), n);
    }
    EXPECT_EQ(Opt().GetLibelle(0), QString());
    EXPECT_EQ(Opt().GetNumeroParOptions(QStringLiteral("Latin"), QStringLiteral("Grec"), QString()), 0u);
    // The three texts are unique together, each in its place.
    EXPECT_NE(Option(QStringLiteral("Latin"), QStringLiteral("Grec")), 0u);
    EXPECT_THROW(Option(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")), EExceptionCreationImpossible);
}

TEST_F(Orientations, OrigineDesSecteursParLibelle) {
    const std::pair<const char16_t*, int> cas[] = {
        {u"Ens. agricole", OCSDA_Expl_EnsAgricole},
        {u"  ens. GÉNÉRAL \t", OCSDA_Expl_EnsGeneral},
        {u"Ens. techn. hôtelier", OCSDA_Expl_EnsTechHotelier},
        {u"ENS. TECHN. INDUSTRIEL", OCSDA_Expl_EnsTechIndustriel},
        {u" Ens. techn. tertiaire", OCSDA_Expl_EnsTechTertiaire},
        {u"Ens. techn.", OCSDA_Utilisateur},
        {u"", OCSDA_Utilisateur},
    };
    for (const auto& [libelle, origine] : cas)
        EXPECT_EQ(TXiSecteurDActivite::OrigineParLibelle(QString::fromUtf16(libelle)), origine)
            << QString::fromUtf16(libelle).toStdString();
}

TEST_F(Orientations, SecteursPredefinisNonProteges) {
    EXPECT_EQ(Sec().GetNumeroParOrigine(OCSDA_Expl_EnsGeneral), 0u);
    const uint32_t general = Secteur(QStringLiteral("Ens. général"), OCSDA_Expl_EnsGeneral);
    const uint32_t perso = Secteur(QStringLiteral("Mon secteur"));
    EXPECT_EQ(Sec().GetNumeroParOrigine(OCSDA_Expl_EnsGeneral), general);
    EXPECT_EQ(Sec().GetNumeroParOrigine(OCSDA_Utilisateur), 0u);
    EXPECT_THROW(Secteur(QStringLiteral("Autre général"), OCSDA_Expl_EnsGeneral), EExceptionCreationImpossible);
    for (uint32_t n : {general, perso}) {
        EXPECT_TRUE(Sec().EstModifiable(n)) << n;
        EXPECT_TRUE(Sec().EstSupprimable(n)) << n;
    }
}

TEST_F(Orientations, ModifierOrdreDesSecteurs) {
    const uint32_t a = Secteur(QStringLiteral("A"), OCSDA_Utilisateur, 1);
    const uint32_t b = Secteur(QStringLiteral("B"), OCSDA_Utilisateur, 2);
    EXPECT_EQ(Vecteur(Sec().IndexOrdreLibelle()->Numeros()), (V{a, b}));
    EXPECT_TRUE(Sec().ModifierOrdre(a, 3));
    EXPECT_EQ(Sec().Contenu(a)->Ordre, 3u);
    EXPECT_EQ(Vecteur(Sec().IndexOrdreLibelle()->Numeros()), (V{b, a}));

    EXPECT_FALSE(Sec().ModifierOrdre(999, 1));
    EXPECT_EQ(Sec().NombreArticles(), 2u);
    EXPECT_EQ(Sec().Contenu(b)->Ordre, 2u);
}

TEST_F(Orientations, NaturesPredefiniesProtegees) {
    const uint32_t passage = Nature(QStringLiteral("Passage"), OCN::OCN_Pre_Passage);
    const uint32_t vieActive = Nature(QStringLiteral("Vie active"), OCN::OCN_Pre_VieActive);
    const uint32_t perso = Nature(QStringLiteral("Service civique"));
    const struct {
        uint32_t nature;
        bool libre;
    } cas[] = {{passage, false}, {vieActive, false}, {perso, true}, {999, false}, {0, false}};
    for (const auto& c : cas) {
        EXPECT_EQ(Nat().EstModifiable(c.nature), c.libre) << c.nature;
        EXPECT_EQ(Nat().EstSupprimable(c.nature), c.libre) << c.nature;
    }
    EXPECT_EQ(Nat().GetNumeroNaturePassage(), passage);
    EXPECT_EQ(Nat().GetNumeroParOrigine(OCN::OCN_Pre_VieActive), vieActive);
    EXPECT_EQ(Nat().GetNumeroParOrigine(OCN::OCN_Pre_Redoublement), 0u);
    EXPECT_EQ(Nat().GetNumeroParOrigine(OCN::OCN_Utilisateur), 0u);
    EXPECT_EQ(Nat().GetNumeroParLibelle(QStringLiteral("Service civique")), perso);
    EXPECT_THROW(Nature(QStringLiteral("Encore passage"), OCN::OCN_Pre_Passage), EExceptionCreationImpossible);
    // Several natures of the user's origin are fine.
    EXPECT_NE(Nature(QStringLiteral("Césure")), 0u);

    EXPECT_TRUE(Nat().ModifierOrdre(passage, 7));
    EXPECT_EQ(Nat().Contenu(passage)->Ordre, 7u);
    EXPECT_FALSE(Nat().ModifierOrdre(999, 7));
}

TEST_F(Orientations, OrigineDesNaturesParLibelle) {
    const std::pair<const char16_t*, OCN> cas[] = {{u"Apprentissage", OCN::OCN_Pre_Apprentissage},
                                                   {u" passage ", OCN::OCN_Pre_Passage},
                                                   {u"REDOUBLEMENT", OCN::OCN_Pre_Redoublement},
                                                   {u"Réorientation", OCN::OCN_Pre_ReOrientation},
                                                   {u"vie active", OCN::OCN_Pre_VieActive},
                                                   {u"Vie", OCN::OCN_Utilisateur},
                                                   {u"", OCN::OCN_Utilisateur}};
    for (const auto& [libelle, origine] : cas)
        EXPECT_EQ(TXiNature::OrigineParLibelle(QString::fromUtf16(libelle)), origine)
            << QString::fromUtf16(libelle).toStdString();
}

TEST_F(Orientations, OptionsDesSpecialitesEtEtablissements) {
    auto& rso = FBase.Xi<TXiRelationSpecialiteOption>();
    auto& roe = FBase.Xi<TXiRelationOptionEtablissement>();
    const uint32_t bac = Orientation(QStringLiteral("Bac pro"));
    const uint32_t vente = Specialite(bac, QStringLiteral("Vente"));
    const uint32_t cuisine = Specialite(bac, QStringLiteral("Cuisine"));
    const uint32_t latin = Option(QStringLiteral("Latin"));
    const uint32_t grec = Option(QStringLiteral("Grec"));
    auto lien = [&](uint32_t s, uint32_t o) {
        TypeRelationSpecialiteOption r;
        r.NumeroSpecialite = s;
        r.NumeroOption = o;
        return rso.Creer(r);
    };
    const uint32_t venteGrec = lien(vente, grec);
    const uint32_t venteLatin = lien(vente, latin);
    const uint32_t cuisineGrec = lien(cuisine, grec);
    EXPECT_THROW(lien(vente, grec), EExceptionCreationImpossible);
    EXPECT_THROW(lien(vente, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(0, grec), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(vente, 99), EExceptionReferencementInvalide);

    EXPECT_EQ(rso.GetNumeroParSpecialiteOption(vente, latin), venteLatin);
    EXPECT_EQ(rso.GetNumeroParSpecialiteOption(cuisine, latin), 0u);
    // By the other side's number, whatever the order of creation.
    EXPECT_EQ(Vecteur(rso.GetOptionsDeSpecialite(vente)), (V{latin, grec}));
    TCardinalDynArray n;
    rso.GetNumerosParNumeroSpecialite(vente, n);
    EXPECT_EQ(Vecteur(n), (V{venteLatin, venteGrec}));
    rso.GetNumerosParNumeroOption(grec, n);
    EXPECT_EQ(Vecteur(n), (V{venteGrec, cuisineGrec}));
    EXPECT_EQ(Vecteur(rso.GetOptionsDeSpecialite(999)), V{});
    EXPECT_THROW(Opt().Supprimer(grec), EExceptionReferencementArticleSurSuppression);

    // The establishments offer a speciality's option through its link.
    const uint32_t lycee = Etablissement(QStringLiteral("Lycée Hugo"));
    const uint32_t cfa = Etablissement(QStringLiteral("CFA"));
    auto offre = [&](uint32_t rel, uint32_t e) {
        TypeRelationOptionEtablissement r;
        r.NumeroRelationSpecialiteOption = rel;
        r.NumeroEtablissement = e;
        return roe.Creer(r);
    };
    const uint32_t o1 = offre(venteGrec, cfa);
    const uint32_t o2 = offre(venteGrec, lycee);
    const uint32_t o3 = offre(cuisineGrec, lycee);
    EXPECT_THROW(offre(venteGrec, cfa), EExceptionCreationImpossible);
    EXPECT_THROW(offre(0, cfa), EExceptionReferencementInvalide);
    EXPECT_EQ(Vecteur(roe.GetEtablissementsDOption(venteGrec)), (V{lycee, cfa}));
    EXPECT_EQ(roe.GetNumeroParOptionEtablissement(venteGrec, lycee), o2);
    roe.GetNumerosParNumeroEtablissement(lycee, n);
    EXPECT_EQ(Vecteur(n), (V{o2, o3}));
    (void)o1;
    EXPECT_THROW(rso.Supprimer(venteGrec), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiEtablissement>().Supprimer(cfa), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Orientations, OffreDesEtablissements) {
    auto& roe = FBase.Xi<TXiRelationOrientationEtablissement>();
    auto& rse = FBase.Xi<TXiRelationSpecialiteEtablissement>();
    auto& rel = FBase.Xi<TXiRelationEtablissementLV1>();
    const uint32_t bac = Orientation(QStringLiteral("Bac pro"));
    const uint32_t cap = Orientation(QStringLiteral("CAP"));
    const uint32_t vente = Specialite(bac, QStringLiteral("Vente"));
    const uint32_t lycee = Etablissement(QStringLiteral("Lycée Hugo"));
    const uint32_t cfa = Etablissement(QStringLiteral("CFA"));
    TypeLV1 l;
    l.Libelle = QStringLiteral("Anglais");
    const uint32_t anglais = FBase.Xi<TXiLV1>().Creer(l);
    l.Libelle = QStringLiteral("Allemand");
    const uint32_t allemand = FBase.Xi<TXiLV1>().Creer(l);
    EXPECT_THROW(FBase.Xi<TXiLV1>().Creer(l), EExceptionCreationImpossible);

    TypeRelationOrientationEtablissement oe;
    oe.NumeroOrientation = cap;
    oe.NumeroEtablissement = lycee;
    const uint32_t capLycee = roe.Creer(oe);
    oe.NumeroOrientation = bac;
    const uint32_t bacLycee = roe.Creer(oe);
    oe.NumeroEtablissement = cfa;
    roe.Creer(oe);
    EXPECT_THROW(roe.Creer(oe), EExceptionCreationImpossible);
    oe.NumeroEtablissement = 0;
    EXPECT_THROW(roe.Creer(oe), EExceptionReferencementInvalide);
    EXPECT_EQ(Vecteur(roe.GetEtablissementsDOrientation(bac)), (V{lycee, cfa}));
    EXPECT_EQ(roe.GetNumeroParOrientationEtablissement(cap, lycee), capLycee);
    TCardinalDynArray n;
    roe.GetNumerosParNumeroEtablissement(lycee, n);
    EXPECT_EQ(Vecteur(n), (V{bacLycee, capLycee}));

    TypeRelationSpecialiteEtablissement se;
    se.NumeroSpecialite = vente;
    se.NumeroEtablissement = cfa;
    const uint32_t venteCfa = rse.Creer(se);
    EXPECT_EQ(rse.GetNumeroParSpecialiteEtablissement(vente, cfa), venteCfa);
    EXPECT_EQ(Vecteur(rse.GetEtablissementsDeSpecialite(vente)), V{cfa});
    se.NumeroSpecialite = 0;
    EXPECT_THROW(rse.Creer(se), EExceptionReferencementInvalide);

    TypeRelationEtablissementLV1 el;
    el.NumeroEtablissement = lycee;
    el.NumeroLV1 = anglais;
    const uint32_t lyceeAnglais = rel.Creer(el);
    el.NumeroLV1 = allemand;
    rel.Creer(el);
    EXPECT_EQ(Vecteur(rel.GetLV1DEtablissement(lycee)), (V{anglais, allemand}));
    EXPECT_EQ(rel.GetNumeroParEtablissementLV1(lycee, anglais), lyceeAnglais);
    EXPECT_EQ(Vecteur(rel.GetLV1DEtablissement(cfa)), V{});
    EXPECT_THROW(FBase.Xi<TXiLV1>().Supprimer(anglais), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Orientations, OrientationsOuvertesParNiveau) {
    auto& ron = FBase.Xi<TXiRelationOrientationNiveau>();
    const uint32_t troisieme = Niveau(QStringLiteral("3ème"));
    const uint32_t seconde = Niveau(QStringLiteral("2nde"));
    const uint32_t bac = Orientation(QStringLiteral("Bac pro"));
    const uint32_t cap = Orientation(QStringLiteral("CAP"));
    const uint32_t passage = Nature(QStringLiteral("Passage"), OCN::OCN_Pre_Passage);
    auto lien = [&](uint32_t niveau, uint32_t orientation, uint32_t nature) {
        TypeRelationOrientationNiveau r;
        r.NumeroNiveau = niveau;
        r.NumeroOrientation = orientation;
        r.NumeroNature = nature;
        return ron.Creer(r);
    };
    const uint32_t t1 = lien(troisieme, cap, passage);
    const uint32_t t2 = lien(troisieme, bac, 0); // no nature
    const uint32_t s1 = lien(seconde, bac, passage);
    EXPECT_THROW(lien(troisieme, cap, 0), EExceptionCreationImpossible); // once per level
    EXPECT_THROW(lien(0, cap, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(seconde, 0, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(seconde, cap, 99), EExceptionReferencementInvalide);

    EXPECT_EQ(Vecteur(ron.GetOrientationsDeNiveau(troisieme)), (V{bac, cap}));
    TCardinalDynArray n;
    ron.GetNumerosParNumeroNiveau(troisieme, n);
    EXPECT_EQ(Vecteur(n), (V{t2, t1}));
    ron.GetNumerosParNumeroOrientation(bac, n);
    EXPECT_EQ(Vecteur(n), (V{t2, s1}));
    ron.GetNumerosParNumeroNature(passage, n);
    EXPECT_EQ(Vecteur(n), (V{t1, s1}));
    ron.GetNumerosParNumeroNature(0, n);
    EXPECT_EQ(Vecteur(n), V{t2});
    EXPECT_THROW(Nat().Supprimer(passage), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
