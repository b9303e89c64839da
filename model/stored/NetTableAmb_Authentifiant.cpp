#include "model/stored/NetTableAmb_Authentifiant.h"

#include "core/crypto/Type_MotDePasseChiffre.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "store/net/NetBase.h"

#include <QtCore/QtEndian>

namespace vsm {

void TNetAuthentifiantAvant22::CompleterLecture(const TypeNetAuthentifiantAvant22& ASource,
                                                TypeAuthentifiant& ADestination, IPtr<IErreur>&, uint8_t) {
    TypeLoginChiffreV1 login;
    std::copy(std::begin(ASource.Login), std::end(ASource.Login), std::begin(login.Valeurs));
    // The password's older form is its bytes, stored as little-endian Cardinals.
    TypeMotDePasseChiffreV1 motDePasse;
    for (std::size_t i = 0; i < std::size(ASource.MotDePasse); ++i)
        qToLittleEndian<uint32_t>(ASource.MotDePasse[i], motDePasse.Octets + 4 * i);
    ADestination.Login = TypeLoginChiffre(login);
    ADestination.MotDePasse = TypeMotDePasseChiffre(motDePasse);
    if (NetBase() && NetBase()->GenreProduit() == POV_KORVANE) {
        ADestination.Login.FModeComparaison = 3;
        ADestination.MotDePasse.FModeComparaison = 3;
    }
    ADestination.MD5MotDePasse = {};
}

} // namespace vsm
