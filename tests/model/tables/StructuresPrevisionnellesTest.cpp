// Next year's structures (classes and groups needed per level and subject),
// the curriculum rows they gather, the discipline of each place, and the
// structures of forecast classes with their services.

#include "model/tables/TableAmb_ClassePrev.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_RelationDisciplineStructurePRV.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_RelationStructureMatiereMEF.h"
#include "model/tables/TableAmb_RelationStructureServiceClassePrev.h"
#include "model/tables/TableAmb_ServicePrevisionnel.h"
#include "model/tables/TableAmb_StructureClassePrev.h"
#include "model/tables/TableAmb_StructurePRV.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using Numeros = std::vector<uint32_t>;

Numeros Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }

TypeDuree Heures(double AHeures) { return TypeDuree(AHeures / 24.0); }

class StructuresPrevisionnelles : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    TXiStructurePRV& Structures() { return FBase.Xi<TXiStructurePRV>(); }
    TXiRelationStructureMatiereMEF& LignesDeStructure() { return FBase.Xi<TXiRelationStructureMatiereMEF>(); }
    TXiRelationDisciplineStructurePRV& Places() { return FBase.Xi<TXiRelationDisciplineStructurePRV>(); }
    TXiStructureClassePrev& StructuresClasses() { return FBase.Xi<TXiStructureClassePrev>(); }
    TXiRelationStructureServiceClassePrev& ServicesDeStructure() {
        return FBase.Xi<TXiRelationStructureServiceClassePrev>();
    }
    TXiRelationMatiereMEF& Lignes() { return FBase.Xi<TXiRelationMatiereMEF>(); }
    uint32_t Ponderation() { return FBase.Xi<TXiPonderation>().NumeroPonderationParDefaut(); }

    uint32_t Matiere(const char* ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.Code = QString::fromUtf8(ALibelle).left(4);
        return Matieres().Creer(m);
    }
    uint32_t Discipline(const char* ANom) {
        TypeDiscipline d;
        FBase.Xi<TXiDiscipline>().InitialiserArticle(d);
        d.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiDiscipline>().Creer(d);
    }
    uint32_t Niveau(const char* ALibelle) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    uint32_t MEF(const char* ACode) {
        TypeMEF m;
        FBase.Xi<TXiMEF>().InitialiserArticle(m);
        m.Code = QString::fromUtf8(ACode);
        return FBase.Xi<TXiMEF>().Creer(m);
    }

    TypeStructurePRV NouvelleStructure(uint32_t AMatiere) {
        TypeStructurePRV s;
        Structures().InitialiserArticle(s);
        s.NumeroMatiere = AMatiere;
        s.NumeroSousMatiere = AMatiere;
        s.NumeroPonderation = Ponderation();
        s.DureeMEF = Heures(3);
        return s;
    }
    uint32_t Structure(uint32_t AMatiere, const std::function<void(TypeStructurePRV&)>& ARegler = {}) {
        TypeStructurePRV s = NouvelleStructure(AMatiere);
        if (ARegler)
            ARegler(s);
        return Structures().Creer(s);
    }
    // A curriculum row of the MEF and subject with the establishment's hours
    // for the whole class, split and reduced.
    uint32_t Ligne(uint32_t AMEF, uint32_t AMatiere, double AClasse, double ADedoublee = 0, double AReduite = 0,
                   uint32_t ADiscipline = 0) {
        TypeRelationMatiereMEF r;
        Lignes().InitialiserArticle(r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = AMatiere;
        r.NumeroPonderation = Ponderation();
        r.NumeroDiscipline = ADiscipline;
        r.DureeClasseEtablissement = Heures(AClasse);
        r.DureeDedoubleeEtablissement = Heures(ADedoublee);
        r.DureeReduiteEtablissement = Heures(AReduite);
        return Lignes().Creer(r);
    }
    uint32_t Rattacher(uint32_t AStructure, uint32_t ALigne) {
        TypeRelationStructureMatiereMEF l;
        l.NumeroStructure = AStructure;
        l.NumeroRelationMatiereMEF = ALigne;
        return LignesDeStructure().Creer(l);
    }
    uint32_t Place(uint32_t AStructure, TypeGenreStructure AGenre, uint32_t AIndice, uint32_t ADiscipline) {
        TypeRelationDisciplineStructurePRV p;
        p.NumeroStructure = AStructure;
        p.GenreStructure = AGenre;
        p.IndiceStructure = AIndice;
        p.NumeroDiscipline = ADiscipline;
        return Places().Creer(p);
    }
    uint32_t StructureClasses(uint32_t ADiscipline, TypeGenreDureePrev AGenre) {
        TypeStructureClassePrev s;
        StructuresClasses().InitialiserArticle(s);
        s.NumeroDiscipline = ADiscipline;
        s.GenreDuree = AGenre;
        return StructuresClasses().Creer(s);
    }
    uint32_t ServicePrev(uint32_t AMatiere) {
        TypeClassePrev c;
        FBase.Xi<TXiClassePrev>().InitialiserArticle(c);
        c.Nom = QStringLiteral("C%1").arg(FBase.Xi<TXiClassePrev>().NombreArticles());
        TypeServicePrevisionnel s;
        FBase.Xi<TXiServicePrevisionnel>().InitialiserArticle(s);
        s.NumeroClassePrev = FBase.Xi<TXiClassePrev>().Creer(c);
        s.NumeroMatiere = AMatiere;
        return FBase.Xi<TXiServicePrevisionnel>().Creer(s);
    }
    uint32_t LienService(uint32_t AStructure, uint32_t AService) {
        TypeRelationStructureServiceClassePrev l;
        l.NumeroStructure = AStructure;
        l.NumeroService = AService;
        return ServicesDeStructure().Creer(l);
    }
};

TEST_F(StructuresPrevisionnelles, OneStructurePerCombinationOfItsEightValues) {
    const uint32_t maths = Matiere("Maths");
    const uint32_t algebre = Matiere("Algebre");
    const uint32_t sciences = Discipline("Sciences");
    const uint32_t seconde = Niveau("Seconde");
    TypePonderation p;
    p.Numerateur = 2;
    p.Denominateur = 1;
    const uint32_t double_ = FBase.Xi<TXiPonderation>().Creer(p);

    TypeStructurePRV modele = NouvelleStructure(maths);
    modele.NumeroNiveau = seconde;
    modele.NumeroSousMatiere = algebre;
    modele.NumeroDiscipline = sciences;
    modele.GenreDuree = gdpDedoublee;
    modele.Modalite = TypeModaliteDElection::Obligatoire;
    const uint32_t n = Structures().Creer(modele);

    auto chercher = [&](const TypeStructurePRV& s) {
        return Structures().GetNumeroParCaracteristiques(s.NumeroNiveau, s.NumeroMatiere, s.Modalite,
                                                         s.NumeroSousMatiere, s.NumeroDiscipline, s.GenreDuree,
                                                         s.DureeMEF, s.NumeroPonderation);
    };
    EXPECT_EQ(chercher(modele), n);
    TypeStructurePRV presque = modele;
    presque.DureeMEF = TypeDuree(double(modele.DureeMEF) * (1 + 1e-13));
    EXPECT_EQ(chercher(presque), n);
    // The counts are no part of the key.
    presque.NombreClasses = 4;
    EXPECT_THROW(Structures().Creer(presque), EExceptionCreationImpossible);

    struct Cas {
        const char* Nom;
        std::function<void(TypeStructurePRV&)> Ecart;
    };
    const Cas cas[] = {
        {"level", [](TypeStructurePRV& s) { s.NumeroNiveau = 0; }},
        {"subject", [&](TypeStructurePRV& s) { s.NumeroMatiere = algebre; }},
        {"modality", [](TypeStructurePRV& s) { s.Modalite = TypeModaliteDElection::Facultative; }},
        {"sub-subject", [&](TypeStructurePRV& s) { s.NumeroSousMatiere = maths; }},
        {"discipline", [](TypeStructurePRV& s) { s.NumeroDiscipline = 0; }},
        {"kind of hours", [](TypeStructurePRV& s) { s.GenreDuree = gdpClasse; }},
        {"hours", [](TypeStructurePRV& s) { s.DureeMEF = Heures(3.5); }},
        {"weighting", [&](TypeStructurePRV& s) { s.NumeroPonderation = double_; }},
    };
    for (const Cas& c : cas) {
        TypeStructurePRV autre = modele;
        c.Ecart(autre);
        EXPECT_EQ(chercher(autre), 0u) << c.Nom;
        const uint32_t m = Structures().Creer(autre);
        EXPECT_EQ(chercher(autre), m) << c.Nom;
    }
}

TEST_F(StructuresPrevisionnelles, StructureReferences) {
    const uint32_t maths = Matiere("Maths");
    // Once the subjects' placeholder exists it is refused as subject and as
    // sub-subject.
    Structures().DeclarerValeursInterdites();
    const uint32_t parDefaut = Matieres().GetNumeroMatiereParDefaut();
    struct Cas {
        const char* Nom;
        std::function<void(TypeStructurePRV&)> Ecart;
    };
    const Cas refuses[] = {
        {"no subject", [](TypeStructurePRV& s) { s.NumeroMatiere = 0; }},
        {"no sub-subject", [](TypeStructurePRV& s) { s.NumeroSousMatiere = 0; }},
        {"no weighting", [](TypeStructurePRV& s) { s.NumeroPonderation = 0; }},
        {"placeholder subject", [&](TypeStructurePRV& s) { s.NumeroMatiere = parDefaut; }},
        {"placeholder sub-subject", [&](TypeStructurePRV& s) { s.NumeroSousMatiere = parDefaut; }},
        {"missing level", [](TypeStructurePRV& s) { s.NumeroNiveau = 999; }},
        {"missing discipline", [](TypeStructurePRV& s) { s.NumeroDiscipline = 999; }},
    };
    for (const Cas& c : refuses)
        EXPECT_THROW(Structure(maths, c.Ecart), EExceptionReferencementInvalide) << c.Nom;
    // No level and no discipline are accepted.
    EXPECT_NE(Structure(maths), 0u);
}

TEST_F(StructuresPrevisionnelles, StructuresByOneValue) {
    const uint32_t maths = Matiere("Maths");
    const uint32_t algebre = Matiere("Algebre");
    const uint32_t sciences = Discipline("Sciences");
    const uint32_t seconde = Niveau("Seconde");
    const uint32_t s1 = Structure(maths, [&](TypeStructurePRV& s) {
        s.NumeroNiveau = seconde;
        s.NumeroSousMatiere = algebre;
    });
    const uint32_t s2 = Structure(algebre, [&](TypeStructurePRV& s) {
        s.NumeroNiveau = seconde;
        s.NumeroDiscipline = sciences;
    });
    const uint32_t s3 = Structure(maths, [&](TypeStructurePRV& s) { s.NumeroDiscipline = sciences; });

    // A level's structures come in the order of the eight values: by subject first.
    EXPECT_EQ(Vecteur(Structures().GetNumerosParNiveau(seconde)),
              maths < algebre ? (Numeros{s1, s2}) : (Numeros{s2, s1}));
    EXPECT_EQ(Vecteur(Structures().GetNumerosParMatiere(maths)), (Numeros{s1, s3}));
    EXPECT_EQ(Vecteur(Structures().GetNumerosParSousMatiere(algebre)), (Numeros{s1, s2}));
    EXPECT_EQ(Vecteur(Structures().GetNumerosParDiscipline(sciences)), (Numeros{s2, s3}));
    EXPECT_EQ(Vecteur(Structures().GetNumerosParPonderation(Ponderation())), (Numeros{s1, s2, s3}));
    EXPECT_TRUE(Structures().GetNumerosParNiveau(999).empty());
}

TEST_F(StructuresPrevisionnelles, RowsOfAStructure) {
    const uint32_t maths = Matiere("Maths");
    const uint32_t sciences = Discipline("Sciences");
    const uint32_t seconde = MEF("2GT");
    const uint32_t premiere = MEF("1G");
    const uint32_t vide = Structure(maths);
    const uint32_t une = Structure(maths, [](TypeStructurePRV& s) { s.GenreDuree = gdpReduite; });
    const uint32_t deux = Structure(maths, [](TypeStructurePRV& s) { s.GenreDuree = gdpDedoublee; });
    const uint32_t l2de = Ligne(seconde, maths, 3, 0, 0, sciences);
    const uint32_t l2deBis = Ligne(seconde, maths, 3);
    const uint32_t l1re = Ligne(premiere, maths, 3);
    const uint32_t uneL = Rattacher(une, l1re);
    const uint32_t deuxB = Rattacher(deux, l2deBis);
    const uint32_t deuxA = Rattacher(deux, l2de);

    struct Cas {
        const char* Nom;
        uint32_t Structure;
        Numeros Liens;
        Numeros LignesAttendues;
        Numeros MEFs;
        Numeros Disciplines;
        bool UneSeule;
    };
    const Cas cas[] = {
        {"no row", vide, {}, {}, {}, {}, false},
        {"one row", une, {uneL}, {l1re}, {premiere}, {0}, true},
        // Two rows of the same MEF are still two rows.
        {"two rows", deux, {deuxA, deuxB}, {l2de, l2deBis}, {seconde, seconde}, {sciences, 0}, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Vecteur(LignesDeStructure().GetNumerosParStructure(c.Structure)), c.Liens) << c.Nom;
        EXPECT_EQ(Vecteur(LignesDeStructure().GetRelationsMatiereMEFDeStructure(c.Structure)), c.LignesAttendues)
            << c.Nom;
        EXPECT_EQ(Vecteur(LignesDeStructure().GetMEFsDeStructure(c.Structure)), c.MEFs) << c.Nom;
        EXPECT_EQ(Vecteur(LignesDeStructure().GetDisciplinesDeStructure(c.Structure)), c.Disciplines) << c.Nom;
        EXPECT_EQ(LignesDeStructure().AUneSeuleRelationMatiereMEF(c.Structure), c.UneSeule) << c.Nom;
    }
    EXPECT_EQ(LignesDeStructure().GetNumeroParStructureEtRelationMatiereMEF(deux, l2de), deuxA);
    EXPECT_EQ(LignesDeStructure().GetNumeroParStructureEtRelationMatiereMEF(une, l2de), 0u);
    EXPECT_EQ(Vecteur(LignesDeStructure().GetNumerosParRelationMatiereMEF(l2deBis)), Numeros{deuxB});
    EXPECT_THROW(Rattacher(deux, l2de), EExceptionCreationImpossible);
    EXPECT_THROW(Rattacher(0, l2de), EExceptionReferencementInvalide);
}

TEST_F(StructuresPrevisionnelles, TheStructureOfARowByKindOfHours) {
    const uint32_t maths = Matiere("Maths");
    const uint32_t seconde = MEF("2GT");
    const uint32_t classe = Structure(maths);
    const uint32_t dedoublee = Structure(maths, [](TypeStructurePRV& s) { s.GenreDuree = gdpDedoublee; });
    const uint32_t dedoubleeBis = Structure(maths, [](TypeStructurePRV& s) {
        s.GenreDuree = gdpDedoublee;
        s.DureeMEF = Heures(1);
    });
    // Whole-class and split hours, no reduced hours.
    const uint32_t ligne = Ligne(seconde, maths, 3, 1, 0);
    const uint32_t sansLien = Ligne(seconde, maths, 3, 1, 1);
    Rattacher(dedoubleeBis, ligne);
    Rattacher(classe, ligne);
    Rattacher(dedoublee, ligne);
    const uint32_t reduite = Structure(maths, [](TypeStructurePRV& s) { s.GenreDuree = gdpReduite; });
    Rattacher(reduite, ligne);

    struct Cas {
        const char* Nom;
        uint32_t Ligne;
        TypeGenreDureePrev Genre;
        uint32_t Structure; // 0: none
    };
    const Cas cas[] = {
        {"whole class", ligne, gdpClasse, classe},
        // The first link of the row by structure number.
        {"split", ligne, gdpDedoublee, dedoublee},
        {"no reduced hours on the row", ligne, gdpReduite, 0},
        {"row without structure", sansLien, gdpClasse, 0},
        {"missing row", 999, gdpClasse, 0},
    };
    for (const Cas& c : cas) {
        uint32_t structure = 999;
        uint32_t lien = 999;
        EXPECT_EQ(LignesDeStructure().ChercherStructureDeGenre(c.Ligne, c.Genre, structure, lien), c.Structure != 0)
            << c.Nom;
        EXPECT_EQ(structure, c.Structure) << c.Nom;
        if (c.Structure != 0)
            EXPECT_EQ(lien, LignesDeStructure().GetNumeroParStructureEtRelationMatiereMEF(c.Structure, c.Ligne))
                << c.Nom;
        else
            EXPECT_EQ(lien, 0u) << c.Nom;
    }
}

TEST_F(StructuresPrevisionnelles, DisciplineOfEachPlace) {
    const uint32_t maths = Matiere("Maths");
    const uint32_t physique = Matiere("Physique");
    const uint32_t sciences = Discipline("Sciences");
    const uint32_t lettres = Discipline("Lettres");
    const uint32_t s1 = Structure(maths);
    const uint32_t s2 = Structure(maths, [](TypeStructurePRV& s) { s.GenreDuree = gdpDedoublee; });
    const uint32_t s3 = Structure(physique);
    const uint32_t g1 = Place(s1, GS_Groupe, 1, sciences);
    const uint32_t c2 = Place(s1, GS_Classe, 2, 0);
    const uint32_t c1 = Place(s1, GS_Classe, 1, lettres);
    const uint32_t g2 = Place(s1, GS_Groupe, 2, 0);
    const uint32_t s2c1 = Place(s2, GS_Classe, 1, sciences);
    const uint32_t s2c2 = Place(s2, GS_Classe, 2, lettres);
    const uint32_t s3c1 = Place(s3, GS_Classe, 1, sciences);

    // By kind, then position.
    EXPECT_EQ(Vecteur(Places().GetNumerosParStructure(s1)), (Numeros{c1, c2, g1, g2}));
    EXPECT_EQ(Vecteur(Places().GetNumerosParStructureEtGenre(s1, GS_Groupe)), (Numeros{g1, g2}));
    EXPECT_EQ(Vecteur(Places().GetNumerosParDiscipline(sciences)), (Numeros{g1, s2c1, s3c1}));
    // The places without a discipline go with every discipline.
    EXPECT_EQ(Vecteur(Places().GetNumerosParStructureEtDiscipline(s1, sciences)), (Numeros{c2, g1, g2}));
    EXPECT_EQ(Vecteur(Places().GetNumerosParMatiereEtDiscipline(maths, sciences)), (Numeros{c2, g1, g2, s2c1}));
    EXPECT_EQ(Vecteur(Places().GetNumerosParMatiereEtDiscipline(maths, lettres)), (Numeros{c1, c2, g2, s2c2}));
    EXPECT_TRUE(Places().GetNumerosParMatiereEtDiscipline(999, sciences).empty());

    EXPECT_THROW(Place(s1, GS_Classe, 1, sciences), EExceptionCreationImpossible);
    EXPECT_NE(Place(s1, GS_Groupe, 3, 0), 0u);
    EXPECT_THROW(Place(0, GS_Classe, 5, 0), EExceptionReferencementInvalide);
}

TEST_F(StructuresPrevisionnelles, StructuresOfForecastClassesAndTheirServices) {
    TypeStructureClassePrev vide;
    vide.Effectif = 30;
    vide.NombreStructures = 2;
    vide.GenreDuree = gdpReduite;
    vide.NumeroDiscipline = 5;
    StructuresClasses().InitialiserArticle(vide);
    EXPECT_EQ(vide.Effectif, -1);
    EXPECT_EQ(vide.NombreStructures, 4294967195u);
    EXPECT_EQ(vide.NombreStructures, uint32_t(-101));
    EXPECT_EQ(vide.GenreDuree, gdpClasse);
    EXPECT_EQ(vide.NumeroDiscipline, 0u);

    const uint32_t maths = Matiere("Maths");
    const uint32_t sciences = Discipline("Sciences");
    const uint32_t lettres = Discipline("Lettres");
    const uint32_t a = StructureClasses(sciences, gdpDedoublee);
    const uint32_t b = StructureClasses(lettres, gdpDedoublee);
    const uint32_t c = StructureClasses(sciences, gdpClasse);
    const uint32_t d = StructureClasses(sciences, gdpDedoublee);
    const uint32_t service = ServicePrev(maths);
    const uint32_t autre = ServicePrev(maths);
    const uint32_t lD = LienService(d, service);
    LienService(b, service);
    LienService(a, service);
    LienService(c, service);
    const uint32_t lAutre = LienService(a, autre);

    EXPECT_EQ(Vecteur(StructuresClasses().GetNumerosParDiscipline(sciences)), (Numeros{a, c, d}));
    EXPECT_EQ(Vecteur(ServicesDeStructure().GetStructuresDeService(service)), (Numeros{a, b, c, d}));
    EXPECT_EQ(Vecteur(ServicesDeStructure().GetServicesDeStructure(a)), (Numeros{service, autre}));
    EXPECT_EQ(ServicesDeStructure().GetNumeroParStructureEtService(d, service), lD);
    EXPECT_EQ(ServicesDeStructure().GetNumeroParStructureEtService(d, autre), 0u);
    EXPECT_EQ(Vecteur(ServicesDeStructure().GetNumerosParStructure(a)).back(), lAutre);
    EXPECT_EQ(Vecteur(ServicesDeStructure().GetStructuresDeServiceEtDiscipline(service, sciences)), (Numeros{a, c, d}));
    EXPECT_TRUE(ServicesDeStructure().GetStructuresDeServiceEtDiscipline(autre, lettres).empty());

    struct Cas {
        const char* Nom;
        uint32_t Service;
        TypeGenreDureePrev Genre;
        uint32_t Structure;
    };
    const Cas cas[] = {
        {"the last of the kind, not the first", service, gdpDedoublee, d},
        {"a single one", service, gdpClasse, c},
        {"none of the kind", service, gdpReduite, 0},
        {"service without structure", 999, gdpClasse, 0},
    };
    for (const Cas& x : cas)
        EXPECT_EQ(ServicesDeStructure().GetStructureDeServiceParGenre(x.Service, x.Genre), x.Structure) << x.Nom;

    EXPECT_THROW(LienService(a, service), EExceptionCreationImpossible);
    EXPECT_THROW(LienService(a, 0), EExceptionReferencementInvalide);
}

} // namespace
} // namespace vsm
