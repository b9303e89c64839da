// The student side of the ministry's data: guardians and their links without
// identity, unique links of students to guardians, groups and ranked subjects,
// and absences whose motive table depends on their kind.

#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_EleveGEP.h"
#include "model/tables/TableAmb_GroupeGEP.h"
#include "model/tables/TableAmb_LienParente.h"
#include "model/tables/TableAmb_MatiereGEP.h"
#include "model/tables/TableAmb_MotifAbsenceEleve.h"
#include "model/tables/TableAmb_MotifRetard.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_Profession.h"
#include "model/tables/TableAmb_ResponsableGEP.h"
#include "model/tables/TableAmb_Situation.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

// As the school base associates them: an absence motive or a lateness motive.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreAbsence, {ABase.Table("MotifAbsenceEleve"), ABase.Table("MotifRetard")});
}

class ElevesMinistere : public testing::Test {
protected:
    ElevesMinistere() : FBase(TablesAmb(), {}, DeclarerGenres) {
        FMonsieur = Ajouter<TypeCivilite>("Civilite", [](TypeCivilite& c) { c.Nom = QStringLiteral("M."); });
        FMadame = Ajouter<TypeCivilite>("Civilite", [](TypeCivilite& c) { c.Nom = QStringLiteral("Mme"); });
        FFrance = Ajouter<TypePays>("Pays", [](TypePays& p) { p.Nom = QStringLiteral("France"); });
        FCadre =
            Ajouter<TypeProfession>("Profession", [](TypeProfession& p) { p.LibelleLong = QStringLiteral("Cadre"); });
        FActif = Ajouter<TypeSituation>("Situation", [](TypeSituation& s) { s.LibelleLong = QStringLiteral("Actif"); });
        FMere =
            Ajouter<TypeLienParente>("LienParente", [](TypeLienParente& l) { l.LibelleLong = QStringLiteral("Mère"); });
        FLea = EleveGEP("Durand");
        FTom = EleveGEP("Martin");
    }

    template <class X>
    X& T(const char* ANom) {
        return FBase.Xi<X>(ANom);
    }
    TXiResponsableGEP& Responsables() { return T<TXiResponsableGEP>("ResponsableGEP"); }
    TXiRelationEleveGEPResponsableGEP& LiensResponsables() {
        return T<TXiRelationEleveGEPResponsableGEP>("RelationEleveGEPResponsableGEP");
    }
    TXiRelationGroupeEleveGEP& Groupes() { return T<TXiRelationGroupeEleveGEP>("RelationGroupeEleveGEP"); }
    TXiRelationMatiereEleveGEP& Matieres() { return T<TXiRelationMatiereEleveGEP>("RelationMatiereEleveGEP"); }
    TXiAbsenceFormatGEP& Absences() { return T<TXiAbsenceFormatGEP>("AbsenceFormatGEP"); }

    // Articles of the other tables, as they stand in their tables.
    template <class R>
    uint32_t Ajouter(const char* ATable, const std::function<void(R&)>& AReglage = {}) {
        R r;
        r.Ident = ++FIdents;
        if (AReglage)
            AReglage(r);
        return FBase.Table(ATable)->AjouterArticle(&r);
    }
    uint32_t EleveGEP(const char* ANom) {
        return Ajouter<TypeEleveGEP>("EleveGEP", [ANom](TypeEleveGEP& e) { e.Nom = QString::fromUtf8(ANom); });
    }

    // The tables under test, through their checked creation.
    template <class X, class R>
    uint32_t Creer(const char* ATable, const std::function<void(R&)>& AReglage) {
        X& t = T<X>(ATable);
        R r;
        t.InitialiserArticle(r);
        AReglage(r);
        return t.Creer(r);
    }
    uint32_t Responsable(const char* ANom, uint32_t ACivilite,
                         const std::function<void(TypeResponsableGEP&)>& AReglage = {}) {
        return Creer<TXiResponsableGEP, TypeResponsableGEP>("ResponsableGEP", [&](TypeResponsableGEP& r) {
            r.Nom = QString::fromUtf8(ANom);
            r.Prenoms = QStringLiteral("Anne Marie");
            r.Adresse1 = QStringLiteral("3 rue des Lilas");
            r.NumeroCivilite = ACivilite;
            if (AReglage)
                AReglage(r);
        });
    }
    uint32_t LienResponsable(uint32_t AEleve, uint32_t AResponsable, uint32_t ALien = 0) {
        return Creer<TXiRelationEleveGEPResponsableGEP, TypeRelationEleveGEPResponsableGEP>(
            "RelationEleveGEPResponsableGEP", [&](TypeRelationEleveGEPResponsableGEP& r) {
                r.NumeroEleveGEP = AEleve;
                r.NumeroResponsableGEP = AResponsable;
                r.NumeroLienParente = ALien;
            });
    }
    uint32_t Absence(TypeGenreAbsence AGenre, uint32_t AEleve, uint32_t AMotif) {
        return Creer<TXiAbsenceFormatGEP, TypeAbsenceFormatGEP>("AbsenceFormatGEP", [&](TypeAbsenceFormatGEP& a) {
            a.Genre = AGenre;
            a.NumeroEleve = AEleve;
            a.NumeroMotif = AMotif;
        });
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 1000;
    uint32_t FMonsieur = 0, FMadame = 0, FFrance = 0, FCadre = 0, FActif = 0, FMere = 0, FLea = 0, FTom = 0;
};

TEST_F(ElevesMinistere, ResponsablesSansIdentite) {
    TypeResponsableGEP r;
    Responsables().InitialiserArticle(r);
    EXPECT_EQ(r.IdPrv, 0xFFFFFFFFu); // not attributed, not 0
    EXPECT_EQ(r.NumeroCivilite, 0u);
    EXPECT_EQ(r.NumeroPays, 0u);
    EXPECT_EQ(r.IdentSconet, 0u);

    // Neither guardians nor their links have an identity or an ident index.
    for (const char* table : {"ResponsableGEP", "RelationEleveGEPResponsableGEP"}) {
        EXPECT_EQ(FBase.Table(table)->IndexIdent(), nullptr) << table;
        EXPECT_EQ(FBase.Table(table)->GenreIndexIdent(), int32_t(modeNonIndexe)) << table;
    }
    const uint32_t a = Responsable("Durand", FMadame);
    const uint32_t b = Responsable("Durand", FMonsieur);
    EXPECT_EQ(Responsables().Contenu(a)->IdPrv, 0xFFFFFFFFu);
    EXPECT_NE(a, b);
    EXPECT_NE(LienResponsable(FLea, a), 0u);
}

TEST_F(ElevesMinistere, UnResponsableParIdentite) {
    Responsable("Durand", FMadame);
    struct Cas {
        const char* Nom;
        std::function<void(TypeResponsableGEP&)> Reglage;
        bool Accepte;
    };
    const Cas cas[] = {
        {"only the telephone differs", [](TypeResponsableGEP& r) { r.Telephone = QStringLiteral("0102030405"); },
         false},
        {"only the second address line differs", [](TypeResponsableGEP& r) { r.Adresse2 = QStringLiteral("Bât. B"); },
         false},
        {"another civility", [&](TypeResponsableGEP& r) { r.NumeroCivilite = FMonsieur; }, true},
        {"another first address line", [](TypeResponsableGEP& r) { r.Adresse1 = QStringLiteral("5 rue Haute"); }, true},
        {"other given names", [](TypeResponsableGEP& r) { r.Prenoms = QStringLiteral("Anne"); }, true},
    };
    for (const Cas& c : cas) {
        if (c.Accepte)
            EXPECT_NE(Responsable("Durand", FMadame, c.Reglage), 0u) << c.Nom;
        else
            EXPECT_THROW(Responsable("Durand", FMadame, c.Reglage), EExceptionCreationImpossible) << c.Nom;
    }
    EXPECT_EQ(Responsables().NombreArticles(), 4u);
    EXPECT_THROW(Responsable("Petit", 99), EExceptionReferencementInvalide);
}

TEST_F(ElevesMinistere, RecherchesDesResponsables) {
    const uint32_t a = Responsable("Petit", FMadame, [&](TypeResponsableGEP& r) {
        r.NumeroPays = FFrance;
        r.NumeroProfession = FCadre;
    });
    const uint32_t b = Responsable("Durand", FMadame, [&](TypeResponsableGEP& r) { r.NumeroSituation = FActif; });
    const uint32_t c = Responsable("Martin", FMonsieur, [&](TypeResponsableGEP& r) {
        r.NumeroPays = FFrance;
        r.NumeroSituation = FActif;
    });
    EXPECT_EQ(Vecteur(Responsables().GetNumerosParCivilite(FMadame)), (V{a, b}));
    EXPECT_EQ(Vecteur(Responsables().GetNumerosParPays(FFrance)), (V{a, c}));
    EXPECT_EQ(Vecteur(Responsables().GetNumerosParProfession(FCadre)), (V{a}));
    EXPECT_EQ(Vecteur(Responsables().GetNumerosParSituation(FActif)), (V{b, c}));
    EXPECT_EQ(Vecteur(Responsables().GetNumerosParProfession(0)), (V{b, c}));

    const uint32_t leaMere = LienResponsable(FLea, a, FMere);
    const uint32_t tomMere = LienResponsable(FTom, a, FMere);
    const uint32_t leaPere = LienResponsable(FLea, c);
    EXPECT_THROW(LienResponsable(FLea, a), EExceptionCreationImpossible);
    EXPECT_EQ(Vecteur(LiensResponsables().GetNumerosParEleveGEP(FLea)), (V{leaMere, leaPere}));
    EXPECT_EQ(Vecteur(LiensResponsables().GetNumerosParResponsableGEP(a)), (V{leaMere, tomMere}));
    EXPECT_EQ(Vecteur(LiensResponsables().GetNumerosParLienParente(FMere)), (V{leaMere, tomMere}));
    // A guardian with links stays.
    EXPECT_THROW(Responsables().Supprimer(a), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ElevesMinistere, GroupesEtMatieresDesEleves) {
    const uint32_t latin =
        Ajouter<TypeGroupeGEP>("GroupeGEP", [](TypeGroupeGEP& g) { g.Nom = QStringLiteral("LATIN"); });
    const uint32_t grec = Ajouter<TypeGroupeGEP>("GroupeGEP", [](TypeGroupeGEP& g) { g.Nom = QStringLiteral("GREC"); });
    auto matiereGEP = [&](const char* ACode) {
        return Ajouter<TypeMatiereGEP>("MatiereGEP", [ACode](TypeMatiereGEP& m) {
            m.Code = QString::fromUtf8(ACode);
            m.Matricule = m.Code;
        });
    };
    const uint32_t anglais = matiereGEP("AGL1"), espagnol = matiereGEP("ESP2");

    auto groupe = [&](uint32_t AEleve, uint32_t AGroupe) {
        return Creer<TXiRelationGroupeEleveGEP, TypeRelationGroupeEleveGEP>("RelationGroupeEleveGEP",
                                                                            [&](TypeRelationGroupeEleveGEP& r) {
                                                                                r.NumeroEleveGEP = AEleve;
                                                                                r.NumeroGroupeGEP = AGroupe;
                                                                            });
    };
    auto matiere = [&](uint32_t AEleve, uint32_t ARang, uint32_t AMatiere) {
        return Creer<TXiRelationMatiereEleveGEP, TypeRelationMatiereEleveGEP>("RelationMatiereEleveGEP",
                                                                              [&](TypeRelationMatiereEleveGEP& r) {
                                                                                  r.NumeroEleveGEP = AEleve;
                                                                                  r.Rang = ARang;
                                                                                  r.NumeroMatiereGEP = AMatiere;
                                                                              });
    };
    const uint32_t tomLatin = groupe(FTom, latin), leaLatin = groupe(FLea, latin), leaGrec = groupe(FLea, grec);
    const uint32_t lv2 = matiere(FLea, 2, espagnol), lv1 = matiere(FLea, 1, anglais);
    const uint32_t tomLv1 = matiere(FTom, 1, anglais);
    // The same subject at another rank, another subject at the same rank: both accepted.
    const uint32_t lv3 = matiere(FLea, 3, anglais);
    const uint32_t lv2Bis = matiere(FLea, 2, anglais);

    struct Cas {
        const char* Nom;
        std::function<void()> Creer;
    };
    const Cas doublons[] = {
        {"a student twice in a group", [&] { groupe(FLea, latin); }},
        {"a subject twice at a rank", [&] { matiere(FLea, 2, espagnol); }},
    };
    for (const Cas& c : doublons)
        EXPECT_THROW(c.Creer(), EExceptionCreationImpossible) << c.Nom;
    EXPECT_THROW(groupe(FLea, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(matiere(0, 1, anglais), EExceptionReferencementInvalide);

    EXPECT_EQ(Vecteur(Groupes().GetNumerosParEleveGEP(FLea)), (V{leaLatin, leaGrec}));
    EXPECT_EQ(Vecteur(Groupes().GetNumerosParGroupeGEP(latin)), (V{leaLatin, tomLatin}));
    // By rank, then subject.
    EXPECT_EQ(Vecteur(Matieres().GetNumerosParEleveGEP(FLea)), (V{lv1, lv2Bis, lv2, lv3}));
    EXPECT_EQ(Vecteur(Matieres().GetNumerosParMatiereGEP(anglais)), (V{lv1, tomLv1, lv3, lv2Bis}));
}

TEST_F(ElevesMinistere, AbsencesParGenreDeMotif) {
    EXPECT_EQ(Absences().GetNombreAbsences(), 0u);
    const uint32_t martin = Ajouter<TypeEleve>("Eleve", [](TypeEleve& e) { e.Nom = QStringLiteral("Martin"); });
    const uint32_t durand = Ajouter<TypeEleve>("Eleve", [](TypeEleve& e) { e.Nom = QStringLiteral("Durand"); });
    // Motive 1 exists in both tables, motive 2 only among the absence motives.
    const uint32_t maladie = Ajouter<TypeMotifAbsenceEleve>(
        "MotifAbsenceEleve", [](TypeMotifAbsenceEleve& m) { m.Libelle = QStringLiteral("Maladie"); });
    const uint32_t famille = Ajouter<TypeMotifAbsenceEleve>(
        "MotifAbsenceEleve", [](TypeMotifAbsenceEleve& m) { m.Libelle = QStringLiteral("Famille"); });
    const uint32_t transport =
        Ajouter<TypeMotifRetard>("MotifRetard", [](TypeMotifRetard& m) { m.Libelle = QStringLiteral("Transport"); });
    ASSERT_EQ(maladie, transport);

    TypeAbsenceFormatGEP nouvelle;
    Absences().InitialiserArticle(nouvelle);
    EXPECT_EQ(nouvelle.Genre, T_Absence);
    EXPECT_EQ(nouvelle.NumeroMotif, 0u);

    struct Cas {
        const char* Nom;
        TypeGenreAbsence Genre;
        uint32_t Eleve, Motif;
        bool Accepte;
    };
    const Cas cas[] = {
        {"absence motive", T_Absence, martin, famille, true},
        {"lateness motive that only absences have", T_Retard, martin, famille, false},
        {"no motive", T_Retard, durand, 0, true},
        {"no student", T_Absence, 0, maladie, false},
    };
    for (const Cas& c : cas) {
        if (c.Accepte)
            EXPECT_NE(Absence(c.Genre, c.Eleve, c.Motif), 0u) << c.Nom;
        else
            EXPECT_THROW(Absence(c.Genre, c.Eleve, c.Motif), EExceptionReferencementInvalide) << c.Nom;
    }

    const uint32_t absMaladie = Absence(T_Absence, durand, maladie);
    const uint32_t retard = Absence(T_Retard, martin, transport);
    const uint32_t absMaladie2 = Absence(T_Absence, martin, maladie);
    EXPECT_EQ(Vecteur(Absences().GetNumerosParMotifEtGenre(maladie, T_Absence)), (V{absMaladie, absMaladie2}));
    EXPECT_EQ(Vecteur(Absences().GetNumerosParMotifEtGenre(transport, T_Retard)), (V{retard}));
    EXPECT_TRUE(Absences().GetNumerosParMotifEtGenre(famille, T_Retard).empty());
    EXPECT_EQ(Vecteur(Absences().GetNumerosParEleve(martin)).size(), 3u);
    // Absences only: the two lateness rows do not count.
    EXPECT_EQ(Absences().NombreArticles(), 5u);
    EXPECT_EQ(Absences().GetNombreAbsences(), 3u);
}

} // namespace
} // namespace vsm
