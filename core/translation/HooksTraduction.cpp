#include "core/translation/HooksTraduction.h"

#include "core/translation/ChangementDeLangue.h"
#include "core/translation/DictionnaireTraductions.h"

#include <atomic>
#include <exception>

namespace vsm {

namespace {

std::atomic<uint8_t> gNature{NE_NonPrepare};
TypeTraducteurRessources gTraducteurPrecedent = nullptr;
bool gInstalle = false;

TCompteurModule gModuleHooks;
void InitialiserHooks() {
    if (gModuleHooks.Initialiser())
        PreparerTraductionAuDemarrage();
}
void FinaliserHooks() {
    if (gModuleHooks.Finaliser())
        RetirerTraductionAuDemarrage();
}

} // namespace

const TModule ModuleHooksTraduction = {"HooksTraduction", &InitialiserHooks, &FinaliserHooks};

TypeNatureExecutable UNatureExecutable() { return TypeNatureExecutable(gNature.load()); }

QString TraduireChaineRessource(const char* ANom, const QString& ATexte) {
    const IPtr<IDictionnaireTraductions> dictionnaire = GetDictionnaire();
    if (!dictionnaire)
        return ATexte;
    const QString traduit = dictionnaire->Traduire(QString::fromLatin1(ANom));
    return traduit.isEmpty() ? ATexte : traduit;
}

QString LoadResStringModifiee(const TChaineRessource& AChaine) {
    return TraduireChaineRessource(AChaine.Nom, QString::fromUtf16(AChaine.Texte));
}

TypeHandleModule LoadResourceModuleModifiee(const QString& ANomModule) {
    try {
        ChargerModuleDeRessourcesPourLaLocale(0, nullptr);
        for (const TypeHandleModule module : ModulesDuProcessus())
            if (NomFichierModule(module) == ANomModule)
                return ModuleDeRessources(module);
    } catch (const std::exception&) {
    }
    return 0;
}

void PreparerTraductionAuDemarrage() {
    if (gNature.load() != NE_NonPrepare)
        return;
    bool charge = false;
    try {
        charge = ChargerModuleDeRessourcesPourLaLocale(0, nullptr);
    } catch (const std::exception&) {
        // A missing or wrong "Config.lng": the start-up check reports it.
    }
    if (!charge) {
        gNature = NE_SansModuleLangue;
        return;
    }
    gTraducteurPrecedent = PoserTraducteurRessources(&TraduireChaineRessource);
    gInstalle = true;
    gNature = NE_Redirige;
}

void RetirerTraductionAuDemarrage() {
    if (gInstalle) {
        PoserTraducteurRessources(gTraducteurPrecedent);
        gInstalle = false;
    }
    gNature = NE_NonPrepare;
}

} // namespace vsm
