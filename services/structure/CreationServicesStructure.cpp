#include "services/structure/CreationServicesStructure.h"

#include "services/structure/ImplServiceAmb_Classe.h"
#include "services/structure/ImplServiceAmb_Groupe.h"
#include "services/structure/ImplServiceAmb_PartieDeClasse.h"
#include "services/structure/ImplServiceAmb_Partition.h"
#include "services/structure/ImplServiceAmb_RelationPartiesDeClasse.h"
#include "services/structure/ImplServiceAmb_RelationPeriodeNotationClasse.h"
#include "services/structure/ImplServiceAmb_RelationRessourceEleve.h"
#include "services/structure/ImplServiceAmb_Service.h"

namespace vsm {

void CreerServicesStructure(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase) {
    CreerService<TServiceClasse>(AListeProxies, ABase, ANetBase);
    CreerService<TServiceRelationPeriodeNotationClasse>(AListeProxies, ABase, ANetBase);
    CreerService<TServiceRelationRessourceEleveAmb>(AListeProxies, ABase, ANetBase);
    CreerService<TServiceGroupe>(AListeProxies, ABase, ANetBase);
    CreerService<TServiceService>(AListeProxies, ABase, ANetBase);
    CreerService<TServicePartition>(AListeProxies, ABase, ANetBase);
    CreerService<TServicePartieDeClasse>(AListeProxies, ABase, ANetBase);
    CreerService<TServiceRelationPartiesDeClasse>(AListeProxies, ABase, ANetBase);
}

} // namespace vsm
