#pragma once
// A small school: civilities, classes and students whose records refer to
// one another by number, by ident and by kind, inside a base of three tables.

#include "FixturesXi.h"
#include "store/xi/BaseXi.h"

namespace vsm::test {

struct TCivilite {
    uint32_t ident = 0;
    int32_t Code = 0;
};
inline constexpr TChampType ChampsCivilite[] = {{"ident", int32_t(offsetof(TCivilite, ident)), &TypeInfoCardinal},
                                                {"Code", int32_t(offsetof(TCivilite, Code)), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoCivilite{
    .Kind = tkRecord, .Nom = "TCivilite", .Taille = int32_t(sizeof(TCivilite)), .Champs = ChampsCivilite};
inline const TTypeInfo* TypeInfoDe(const TCivilite*) { return &TypeInfoCivilite; }

struct TClasse {
    uint32_t ident = 0;
    int32_t Niveau = 0;
};
inline constexpr TChampType ChampsClasse[] = {{"ident", int32_t(offsetof(TClasse, ident)), &TypeInfoCardinal},
                                              {"Niveau", int32_t(offsetof(TClasse, Niveau)), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoClasse{
    .Kind = tkRecord, .Nom = "TClasse", .Taille = int32_t(sizeof(TClasse)), .Champs = ChampsClasse};
inline const TTypeInfo* TypeInfoDe(const TClasse*) { return &TypeInfoClasse; }

// The kind of a resource: 0 a civility, 1 a class, 2 nothing the base files.
inline constexpr const char* NomsGenreTest[] = {"GT_Civilite", "GT_Classe", "GT_Autre"};
inline constexpr TTypeInfo TypeInfoGenreTest{.Kind = tkEnumeration,
                                             .Nom = "TypeGenreTest",
                                             .Taille = 1,
                                             .OrdType = TOrdType::otUByte,
                                             .MinValue = 0,
                                             .MaxValue = 2,
                                             .NomsValeurs = NomsGenreTest};

struct TEleve {
    uint32_t ident = 0;
    uint32_t NumeroCivilite = 0; // by number, 0 allowed
    uint32_t IdentClasse = 0;    // by ident, 0 refused
    uint32_t Frere = 0;          // another student, 0 allowed
    uint8_t Genre = 0;
    uint32_t Ressource = 0; // by kind, 0 allowed
    int32_t Note = 0;
};
inline constexpr TChampType ChampsEleve[] = {
    {"ident", int32_t(offsetof(TEleve, ident)), &TypeInfoCardinal},
    {"NumeroCivilite", int32_t(offsetof(TEleve, NumeroCivilite)), &TypeInfoCardinal},
    {"IdentClasse", int32_t(offsetof(TEleve, IdentClasse)), &TypeInfoCardinal},
    {"Frere", int32_t(offsetof(TEleve, Frere)), &TypeInfoCardinal},
    {"Genre", int32_t(offsetof(TEleve, Genre)), &TypeInfoGenreTest},
    {"Ressource", int32_t(offsetof(TEleve, Ressource)), &TypeInfoCardinal},
    {"Note", int32_t(offsetof(TEleve, Note)), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoEleve{
    .Kind = tkRecord, .Nom = "TEleve", .Taille = int32_t(sizeof(TEleve)), .Champs = ChampsEleve};
inline const TTypeInfo* TypeInfoDe(const TEleve*) { return &TypeInfoEleve; }

class TXiCivilite : public TXiClientServeur<TCivilite> {
public:
    TXiCivilite() { FIndexCode = CreerIndex(true, {QStringLiteral("Code")}); }
    TIndexComparaison<TCivilite>* FIndexCode;
};

class TXiClasse : public TXiClientServeur<TClasse> {};

class TXiEleve : public TXiClientServeur<TEleve> {
public:
    TXiEleve(TXiCivilite* ACivilites, TXiClasse* AClasses) : FCivilites(ACivilites), FClasses(AClasses) {}
    void DeclarerReferences() override {
        DeclarerReference(QStringLiteral("NumeroCivilite"), FCivilites, true);
        DeclarerReferenceParIdent(QStringLiteral("IdentClasse"), FClasses, false);
        DeclarerReference(QStringLiteral("Frere"), this, true);
        DeclarerReferenceParGenre(&TypeInfoGenreTest, false, true, QStringLiteral("Genre"),
                                  QStringLiteral("Ressource"));
    }
    void DeclarerValeursInterdites() override { DeclarerValeurInterdite(QStringLiteral("NumeroCivilite"), 1); }

private:
    TXiCivilite* FCivilites;
    TXiClasse* FClasses;
};

class TBaseTest : public TBaseXi {
public:
    // A derived base builds itself once its own overrides are in place.
    explicit TBaseTest(int32_t ANumero = 0, bool AConstruire = true) : TBaseXi(ANumero) {
        if (AConstruire)
            Construire();
    }
    void CreerTables() override {
        Civilites = new TXiCivilite;
        Classes = new TXiClasse;
        Eleves = new TXiEleve(Civilites, Classes);
        AjouterTable(Civilites);
        AjouterTable(Classes);
        AjouterTable(Eleves);
    }
    void DeclarerTablesParGenre() override { AssociationGenres().Declarer(&TypeInfoGenreTest, {Civilites, Classes}); }
    std::vector<std::type_index> ClassesTablesAPurger() override { return {typeid(TXiCivilite)}; }

    TXiCivilite* Civilites = nullptr;
    TXiClasse* Classes = nullptr;
    TXiEleve* Eleves = nullptr;
};

inline TEleve Eleve(uint32_t AIdentClasse, uint32_t ANumeroCivilite = 0, uint32_t AFrere = 0, uint8_t AGenre = 0,
                    uint32_t ARessource = 0) {
    TEleve e;
    e.IdentClasse = AIdentClasse;
    e.NumeroCivilite = ANumeroCivilite;
    e.Frere = AFrere;
    e.Genre = AGenre;
    e.Ressource = ARessource;
    return e;
}

} // namespace vsm::test
