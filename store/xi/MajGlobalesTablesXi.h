#pragma once
// Small pieces of the store that the school modules share: the list of
// (date, article number) pairs sorted by date, the process-wide variables and
// tables that point to open stores kept in step with the list of open bases,
// the kind of article whose availability a resource kind records, and the
// ready-made procedures of the walks over a base.

#include "core/calendar/Type_GenreRessource.h"
#include "core/meta/TypeInfo.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/DateTime.h"

#include <functional>
#include <vector>

namespace vsm {

class TBaseXi;

struct TypeDateEtNumero {
    TDateTime LaDate = 0;
    uint32_t LeNumero = 0;
};

// Pairs sorted by date, oldest first (AParOrdreChronologique) or newest first;
// the number is never compared and equal dates keep no fixed order.
class TListeTrieeDateEtNumero {
public:
    explicit TListeTrieeDateEtNumero(bool AParOrdreChronologique) : FParOrdreChronologique(AParOrdreChronologique) {}

    void Add(const TypeDateEtNumero& AElement) { FElements.push_back(AElement); }
    void Add(TDateTime ADate, uint32_t ANumero) { FElements.push_back({ADate, ANumero}); }
    int32_t Count() const { return int32_t(FElements.size()); }
    const TypeDateEtNumero& operator[](int32_t AIndex) const { return FElements.at(std::size_t(AIndex)); }
    void Clear() { FElements.clear(); }
    // A merge sort: dates that do not compare (NaN) never derail it.
    void Sort();
    int32_t Comparer(const TypeDateEtNumero& ALeft, const TypeDateEtNumero& ARight) const;
    bool ParOrdreChronologique() const { return FParOrdreChronologique; }
    auto begin() const { return FElements.begin(); }
    auto end() const { return FElements.end(); }

private:
    bool FParOrdreChronologique;
    std::vector<TypeDateEtNumero> FElements;
};

struct IMajGlobalesTablesXi : IInterface {
    static constexpr TGUID IID = "{6C2A9F41-0E7B-4D35-A8C6-3B91E5D7F204}"_guid;
    // AValeur: the store of that base number, or null when it closes.
    virtual void MettreAJour(int32_t ANumeroBase, TBaseXi* AValeur) = 0;
};

// The registered globals: a table of stores indexed by base number, or one
// variable bound to a base number. A descendant declares them in DeclarerGlobales,
// which runs before the first update.
class TMajGlobalesTablesXi : public TObjetInterfacable, public IMajGlobalesTablesXi {
    VSM_INTERFACES(TObjetInterfacable, IMajGlobalesTablesXi)
public:
    struct TypeGlobaleXi {
        // -2: a table indexed by base number; 0 or more: a variable of that base number.
        int32_t Infos = 0;
        std::function<void(int32_t ANumeroBase, TBaseXi* AValeur)> Affecter;
    };

    TMajGlobalesTablesXi() = default;
    ~TMajGlobalesTablesXi() override;

    template <class B>
    void DeclarerVariable(int32_t ANumeroBase, B** APointeur) {
        FGlobales.push_back(
            {ANumeroBase, [APointeur](int32_t, TBaseXi* AValeur) { *APointeur = static_cast<B*>(AValeur); }});
    }
    // An element beyond the table is left alone.
    template <class B, std::size_t N>
    void DeclarerTableau(B* (&ATableau)[N]) {
        FGlobales.push_back({-2, [&ATableau](int32_t ANumeroBase, TBaseXi* AValeur) {
                                 if (ANumeroBase >= 0 && std::size_t(ANumeroBase) < N)
                                     ATableau[ANumeroBase] = static_cast<B*>(AValeur);
                             }});
    }

    void MettreAJour(int32_t ANumeroBase, TBaseXi* AValeur) override;
    int32_t NombreGlobales() const { return int32_t(FGlobales.size()); }

protected:
    virtual void DeclarerGlobales() = 0;

private:
    void Declarer();
    std::vector<TypeGlobaleXi> FGlobales;
    bool FDeclare = false;
};

enum TypeGenreArticleDispo : uint8_t { GA_Professeur, GA_Classe, GA_Salle, GA_Cours };
namespace detail {
inline constexpr const char* NomsTypeGenreArticleDispo[] = {"GA_Professeur", "GA_Classe", "GA_Salle", "GA_Cours"};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeGenreArticleDispo{.Kind = tkEnumeration,
                                                         .Nom = "TypeGenreArticleDispo",
                                                         .Taille = 1,
                                                         .OrdType = TOrdType::otUByte,
                                                         .MinValue = 0,
                                                         .MaxValue = 3,
                                                         .NomsValeurs = detail::NomsTypeGenreArticleDispo};

// Classe and Salle keep their kind; every other resource kind gives GA_Professeur.
TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre);

// Called for each article a walk over a base visits; the walk stops at the first true.
using TypeProcedureParcoursBaseXi = bool (*)(TBaseXi* ABase, void* AData);

// Stops at the first article: tells whether the walk visits any.
bool ParcoursArreterAuPremier(TBaseXi* ABase, void* AData);
// Adds 1 to the int32_t that AData designates.
bool ParcoursCompter(TBaseXi* ABase, void* AData);
// AData designates a TypeDelegationParcours: calls its procedure with its two arguments.
bool ParcoursDeleguer(TBaseXi* ABase, void* AData);

struct TypeDelegationParcours {
    bool (*Procedure)(void* A1, void* A2) = nullptr;
    void* Argument1 = nullptr;
    void* Argument2 = nullptr;
};

} // namespace vsm
