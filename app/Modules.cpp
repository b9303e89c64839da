#include "app/Modules.h"

#include "core/application/ApplicationOrvandel.h"
#include "core/application/ServiceNTOrvandel.h"
#include "core/crypto/CryptographieMS.h"
#include "core/invocation/ModulesInvocation.h"
#include "core/journal/DebugLogger.h"
#include "core/journal/Traceur.h"
#include "core/meta/ModulesMeta.h"
#include "core/objects/ModulesObjets.h"
#include "core/options/KorOptionsApplication.h"
#include "core/options/OptionsAmberon.h"
#include "core/options/OptionsCommunProduits.h"
#include "core/options/OptionsLibrairies.h"
#include "core/translation/DictionnaireTraductions.h"
#include "core/translation/HooksTraduction.h"
#include "core/values/ModulesValeurs.h"
#include "services/people/ModulesPersonnes.h"
#include "services/structure/ModulesStructure.h"
#include "store/commands/ModulesCommandes.h"
#include "store/verification/Verification.h"
#include "ui/controls/Saisies.h"

namespace vsm {

namespace {
const TModule* const kModules[] = {
    &ModuleClasseFinalisable,
    &ModuleOptionsLibrairies,
    &ModuleOptionsCommunProduits,
    &ModuleOptionsAmberon,
    &ModuleKorOptionsApplication,
    &ModuleFSComplet,
    &ModuleFSTraceInfoInvocation,
    &ModuleFSJustePourTailleMemoire,
    &ModuleFSElements,
    &ModuleResultats,
    &ModuleCryptographie,
    &ModuleTraceur,
    &ModuleDebugLogger,
    &ModuleParametres,
    &ModuleArrays,
    &ModuleInvocation,
    &ModuleCommandesModifications,
    &ModuleExceptionsServices,
    &ModuleExceptionsStructure,
    &ModuleVerification,
    &ModuleDictionnaireTraductions,
    &ModuleHooksTraduction,
    &ModuleServiceNTOrvandel,
    &ModuleApplicationOrvandel,
    &ModuleSaisies,
};
} // namespace

std::span<const TModule* const> ModulesDuProgramme() { return kModules; }

} // namespace vsm
