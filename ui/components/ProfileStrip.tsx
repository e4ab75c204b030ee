interface ProfileStripProps {
  profiles: readonly string[];
  selected: string;
  onSelect: (profile: string) => void;
}

export function ProfileStrip({ profiles, selected, onSelect }: ProfileStripProps) {
  return (
    <section className="profile-strip">
      {profiles.map((profile) => (
        <button
          key={profile}
          type="button"
          // The unselected buttons keep an empty class attribute.
          className={profile === selected ? "selected" : ""}
          onClick={() => onSelect(profile)}
        >
          {profile}
        </button>
      ))}
    </section>
  );
}
