#include "core/objects/ClasseFinalisable.h"

#include <vector>

namespace vsm {

namespace {
std::vector<TypeClasseFinalisable>& Liste() {
    static std::vector<TypeClasseFinalisable> liste;
    return liste;
}
constexpr int kCroissancesMax = 100;
} // namespace

void TClasseFinalisable::InscrireFinalisation(TypeClasseFinalisable AClasse) { Liste().push_back(AClasse); }

int TClasseFinalisable::NombreClassesInscrites() { return int(Liste().size()); }

void TClasseFinalisable::FinaliserClasses() {
    auto& liste = Liste();
    int croissances = 0;
    while (!liste.empty()) {
        const TypeClasseFinalisable classe = liste.back();
        liste.pop_back();
        const std::size_t avant = liste.size();
        try {
            if (classe && classe->Finaliser)
                classe->Finaliser();
        } catch (...) {
            // A failing finaliser must not stop the others.
        }
        if (liste.size() > avant && ++croissances > kCroissancesMax)
            break;
    }
    liste.clear();
}

} // namespace vsm
