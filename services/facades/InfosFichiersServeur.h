#pragma once
// The server's file-information service: the flags it answers for a folder,
// and its accessor from a proxy list that may be missing.

#include "services/facades/AccesseursServices.h"
#include "services/facades/IServiceInfosFichiersServeur.h"

#include <cstdint>

namespace vsm {

// The request code of the folder check.
inline constexpr int32_t CDFS_VerificationRepertoire = 50;

// Flags of EtatRepertoire; 0 means the server can write there.
inline constexpr uint32_t EFS_RepertoireInaccessible = 2; // missing or not reachable on the server
inline constexpr uint32_t EFS_RepertoireNonLocal = 8;     // neither local to the server nor UNC
inline constexpr uint32_t EFS_CreationInterdite = 16;     // the server may not create files in it

// The service from AListe (the list of an interlocutor, null when the
// interlocutor has none): raises "Service non recensé %s" when the list is
// missing or holds no proxy for it.
void ServiceInfosFichiersServeur(const TListeProxiesServicesInvocables* AListe,
                                 IPtr<IServiceInfosFichiersServeur>& AService);

} // namespace vsm
