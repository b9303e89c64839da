#include "core/meta/ObjetFluxSerialisable.h"

#include "core/meta/Formatter.h"

namespace vsm {

void TObjetFluxSerialisable::SetOctets(const QByteArray& AOctets) {
    FFlux.Vider();
    if (!AOctets.isEmpty())
        FFlux.Write(AOctets.constData(), AOctets.size());
    FFlux.SetPosition(0);
}

void TObjetFluxSerialisable::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
    if (!binaire)
        throw EFormatterTypeNonGere(
            QStringLiteral("%1 ne sait écrire un flux que dans un format binaire").arg(QLatin1String(Classe.Nom)));
    const int64_t position = FFlux.Position();
    try {
        binaire->EcrireFlux(&FFlux);
    } catch (...) {
        FFlux.SetPosition(position);
        throw;
    }
    FFlux.SetPosition(position);
    AFormatter->EcrireInt64(position);
}

void TObjetFluxSerialisable::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
    if (!binaire)
        throw EFormatterTypeNonGere(
            QStringLiteral("%1 ne sait lire un flux que dans un format binaire").arg(QLatin1String(Classe.Nom)));
    FFlux.Vider();
    binaire->LireFlux(&FFlux);
    int64_t position = 0;
    if (AFormatter->LireInt64(position) >= 0)
        FFlux.SetPosition(position < 0 ? 0 : position > FFlux.Size() ? FFlux.Size() : position);
}

} // namespace vsm
