#include "core/modules/TableModules.h"

#include <exception>
#include <string>

namespace vsm {

namespace {
TypeTraceModule gTraceModule = nullptr;

void Annoncer(const char* ADebut, const char* ANomModule) {
    if (!gTraceModule)
        return;
    const std::string texte = std::string(ADebut) + ANomModule + ".";
    gTraceModule(texte.c_str());
}
} // namespace

void PoserTraceModule(TypeTraceModule ATrace) { gTraceModule = ATrace; }
void AnnoncerInitialisation(const char* ANomModule) { Annoncer("Initialisation du module ", ANomModule); }
void AnnoncerFinalisation(const char* ANomModule) { Annoncer("Finalisation du module ", ANomModule); }

TTableModules::~TTableModules() {
    try {
        Finaliser();
    } catch (...) {
    }
}

void TTableModules::Initialiser() {
    for (std::size_t i = std::size_t(FDemarres); i < FModules.size(); ++i) {
        FDemarres = int32_t(i + 1);
        const TModule* m = FModules[i];
        if (!m->Initialisation)
            continue;
        try {
            m->Initialisation();
        } catch (...) {
            const std::exception_ptr erreur = std::current_exception();
            try {
                Finaliser();
            } catch (...) {
            }
            std::rethrow_exception(erreur);
        }
    }
}

void TTableModules::Finaliser() {
    std::exception_ptr premiere;
    while (FDemarres > 0) {
        --FDemarres;
        const TModule* m = FModules[std::size_t(FDemarres)];
        if (!m->Finalisation)
            continue;
        try {
            m->Finalisation();
        } catch (...) {
            if (!premiere)
                premiere = std::current_exception();
        }
    }
    if (premiere)
        std::rethrow_exception(premiere);
}

} // namespace vsm
