import { SelectControl, type SelectOption } from "./SelectControl";

interface QuestionGridProps {
  questions: readonly string[];
  options: readonly SelectOption[];
  defaultValue: string;
}

export function QuestionGrid({ questions, options, defaultValue }: QuestionGridProps) {
  return (
    <section className="question-grid">
      {questions.map((question) => (
        <label key={question}>
          {question}
          <SelectControl caption={question} defaultValue={defaultValue} options={options} />
        </label>
      ))}
    </section>
  );
}
