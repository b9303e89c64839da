#pragma once
// Tables created from a registry the way a school base creates them: in
// registry order, then their references, then their forbidden values.

#include "model/tables/DeclarationTable.h"
#include "store/xi/XiClientServeur.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vsm::essai {

class TBaseDeclaree : public IFournisseurTables {
public:
    // Registers, once every table exists, the table of each value of a kind enumeration.
    using TDeclarationGenres = std::function<void(TBaseDeclaree&, TAssocParGenreValeurEtTable&)>;

    // ARegistre: the generated registry; AParametres: the settings blocks by type name.
    explicit TBaseDeclaree(std::span<const TDeclarationTable> ARegistre, std::map<std::string, void*> AParametres = {},
                           const TDeclarationGenres& ADeclarerGenres = {})
        : FParametres(std::move(AParametres)) {
        for (const TDeclarationTable& d : ARegistre) {
            FTables[d.Nom].reset(d.Creer(*this));
            FOrdre.push_back(d.Nom);
        }
        if (ADeclarerGenres)
            ADeclarerGenres(*this, FAssocGenres);
        for (const std::string& n : FOrdre)
            FTables[n]->DefinirAssociationGenres(&FAssocGenres);
        for (const std::string& n : FOrdre)
            FTables[n]->DeclarerReferences();
        for (const std::string& n : FOrdre)
            FTables[n]->DeclarerValeursInterdites();
    }
    TXiClientServeur_* Table(const char* ANom) override {
        auto it = FTables.find(ANom);
        return it == FTables.end() ? nullptr : it->second.get();
    }
    void* Parametres(const char* AType) override {
        auto it = FParametres.find(AType);
        return it == FParametres.end() ? nullptr : it->second;
    }
    // The table of that name, as its class.
    template <class T>
    T& Xi(const char* ANom) {
        return *static_cast<T*>(Table(ANom));
    }
    const std::vector<std::string>& Ordre() const { return FOrdre; }

private:
    TAssocParGenreValeurEtTable FAssocGenres;
    std::map<std::string, void*> FParametres;
    std::map<std::string, std::unique_ptr<TXiClientServeur_>> FTables;
    std::vector<std::string> FOrdre;
};

} // namespace vsm::essai
