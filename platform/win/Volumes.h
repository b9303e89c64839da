#pragma once
// Volumes: the mount table stands in for drive letters. The "drive" of a path
// is the mount point that holds it; its kind comes from the file system type
// and the place it is mounted at.

#include <QtCore/QString>

#include <cstdint>

namespace vsm::win {

// Drive kinds, numbered as the original platform numbers them.
inline constexpr uint32_t DRIVE_UNKNOWN = 0;
inline constexpr uint32_t DRIVE_NO_ROOT_DIR = 1;
inline constexpr uint32_t DRIVE_REMOVABLE = 2;
inline constexpr uint32_t DRIVE_FIXED = 3;
inline constexpr uint32_t DRIVE_REMOTE = 4;
inline constexpr uint32_t DRIVE_CDROM = 5;
inline constexpr uint32_t DRIVE_RAMDISK = 6;

struct TInfosVolume {
    QString PointMontage; // "/" for the root file system
    QString TypeSysteme;  // "ext4", "nfs", "tmpfs" ...
    QString Peripherique; // "/dev/sda1", "serveur:/partage" ...
    bool LectureSeule = false;
};

// The mount that holds the absolute path (the longest mount point that is a
// prefix of it); false when the mount table cannot be read or the path is not absolute.
bool VolumeDuChemin(const QString& ACheminAbsolu, TInfosVolume& AInfos);

// The kind of the volume mounted at that point: DRIVE_NO_ROOT_DIR when it is
// not a mount point that exists; network file systems are remote, optical
// ones CD-ROM, memory ones RAM disks, anything mounted under /media, /run/media
// or /mnt removable, the rest fixed.
uint32_t TypeVolume(const QString& APointMontage);

// Free and total bytes of the volume that holds the path; false on failure (errno kept).
bool EspaceVolume(const QString& AChemin, uint64_t& ALibres, uint64_t& ATotal);

} // namespace vsm::win
